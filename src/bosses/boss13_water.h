#pragma once

#include "mechanics/crate_surroundings.h"

namespace quorbel {

// The slime at the bottom of Duke Doughbury's basin. A completed group of `boss` 13 lets it rise
// 80 px a moment later; it stands a while, bubbling, and drains again. A rise that is called while
// the slime is up or on its way is lost. While it moves, every float crate in the room keeps up at
// once, hero or no hero; on the day whose crates float on it they follow it up and down.
struct boss13_water : object<boss13_water, arena_water> {
  static constexpr int driving_buttons = 13;
  static constexpr double rise_delay = 24;  // from the press
  static constexpr double lift = 80;
  static constexpr double rise_frames = 102;
  static constexpr double sink_after = 186;  // from the start of the rise
  static constexpr double sink_frames = 72;
  static constexpr double first_slime = 12;  // from its making
  static constexpr double slime_frames = 6;
  static constexpr int slime_puffs = 19;
  static constexpr double slime_inset = 16;

  static void describe(kind<boss13_water>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void draw(const world& w, canvas& c) const override;

  // The buttons call it.
  void call_rise(double frames = rise_delay);

  double start_y = 0;
  bool up = false;

 private:
  // Each timer that another sets comes before it, so that it is not counted down in the pass that
  // set it.
  enum : timer_id { drained_timer, crates_settled_timer, sink_timer, rise_timer, slime_timer };

  void rise(world& w);
  void slime(world& w);
  static void tell_crates(world& w, bool moving);

  sprite_id top_;
};

}  // namespace quorbel
