#pragma once

#include <vector>

#include "stage/families.h"

namespace quorbel {

struct boss_button;
struct button_block;
struct crates;
struct hero_body;

// The arena's own machines, which a completed group of boss buttons sets off: a crusher, a crane,
// a hive, a hatch... Each says which buttons drive it by their `boss` value. The wall cannons, the
// boulder generators, the spikes and the slime are driven by name.
struct arena_devices : object<arena_devices> {
  virtual int driven_by() const = 0;
  virtual void set_off(world& w, const boss_button& group) = 0;
};

// A floor button of a boss's arena. The buttons of one `button_number` make a group: once all of
// them are down, it opens that channel's button blocks and fires the device that `boss` names.
// Then the completing button sinks, and those that earlier groups sank come back up.
struct boss_button : object<boss_button> {
  static constexpr double travel = 32;  // how far a hidden button lies below its place
  static constexpr double sink_frames = 24;
  static constexpr double death_sink_frames = 18;

  static void describe(kind<boss_button>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  // Lifts every hidden button, and closes the blocks that their groups opened.
  void reraise_boss_buttons(world& w) const;

  // At the boss's death: down another 32 pixels, and never pressed again.
  void sink_for_good(world& w);

  int button_number = 0;
  int boss = 1;
  bool hide = false;
  bool left = false;  // the side of the arena that it serves

  bool disable = false;  // presses are ignored, while a boss falls into its pit
  bool button_is_pressed = false;
  bool unlocked = false;

 private:
  enum : timer_id { rearm_timer };

  void touch_hero(world& w, hero_body& hero);
  void touch_crate(world& w, crates& crate);
  void mark_touched();

  void press(world& w);
  bool group_is_down(world& w);
  void complete(world& w);
  void set_off_device(world& w) const;
  void rise(world& w);

  std::vector<handle<boss_button>> group_;
  std::vector<handle<button_block>> blocks_;
  bool touched_ = false;
};

}  // namespace quorbel
