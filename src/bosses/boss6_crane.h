#pragma once

#include "bosses/boss_button.h"
#include "frame/units.h"
#include "stage/families.h"

namespace quorbel {

struct boss;
struct boss6_barrel;

// The gantry crane over boss 6's dock. At the start of the fight a barrel is lowered onto its hook
// from above the view, and it shuttles between the arena's ends with it. A completed group of the
// arena's buttons opens the hook: the barrel drops, and two seconds later another comes down.
// At the boss's end it flies off up out of the view with whatever it holds.
struct boss6_crane : object<boss6_crane, arena_devices> {
  static constexpr int driving_buttons = 6;
  static constexpr double move_speed = units(9);
  static constexpr double hook_inset = 29;    // the barrel's left edge from the crane's middle
  static constexpr double hook_drop = 92;     // the barrel's top below the crane's
  static constexpr double lowered_from = 64;  // above the view's top
  static constexpr double lower_frames = 18;
  static constexpr double close_frames = 17.4;
  static constexpr double load_frames = 24;
  static constexpr double reload_frames = 120;
  static constexpr double fly_frames = 60;

  static void describe(kind<boss6_crane>& k);

  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;

  int driven_by() const override { return driving_buttons; }
  void set_off(world& w, const boss_button& group) override;

  void fly_crane_away(world& w);
  void load_crane_barrel(world& w);
  void release_crane_barrel(world& w);

  double left_margin = 0;
  double right_margin = 0;
  bool right = false;
  bool stopped = false;
  bool stop = false;
  handle<boss6_barrel> barrel;

 private:
  enum : timer_id { close_timer, start_timer, reload_timer, gone_timer };

  double hook_x() const { return x + width() / 2 - hook_inset; }
};

// What the crane carries. It hangs harmless until it is dropped; then it falls straight through
// everything to whatever it meets, and whatever it meets, boss or hero, sets it off: it stops,
// flashes white, and a tenth of a second later explodes. One that meets nothing goes off once it is
// well below the dock.
struct boss6_barrel : object<boss6_barrel, hazards> {
  static constexpr double deepest = 900;
  static constexpr double fastest_fall = units(48);
  static constexpr double fuse_frames = 6;
  static constexpr double explode_shake = 0.8;

  static void describe(kind<boss6_barrel>& k);

  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  // Harmful from the moment it drops until it has gone off.
  bool deadly() const override { return can_fall || flash_white; }

  void explode_barrel();
  void drop_barrel() { can_fall = true; }

  bool can_fall = false;
  bool flash_white = false;

 private:
  enum : timer_id { fuse_timer };

  void touch_hero(world& w, hero_body& hero);
  void touch_boss(world& w, boss& target);
};

}  // namespace quorbel
