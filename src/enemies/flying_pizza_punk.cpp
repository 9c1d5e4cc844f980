#include "enemies/ledge_walker.h"
#include "enemies/swooper.h"
#include "frame/globals.h"

namespace quorbel {

// Dips in the middle of each crossing. With a spring on his head he is a moving stepping stone.
struct flying_pizza_punk : object<flying_pizza_punk, swooper> {
  static constexpr double period = 204;
  static constexpr double hard_period = 150.6;

  static void describe(kind<flying_pizza_punk>& k) {
    k.sprite("spr_flying_pizza_punk"_sprite).setting("has_spring", &flying_pizza_punk::has_spring);
  }

  void create(world& w) override {
    swooper::create(w);
    if (has_spring) hat.mount(w, *this);
  }

  void end_step(world& w) override { hat.follow(w, *this); }

  swoop course() const override { return {.dip = 100, .dip_frames = 72, .crossing_frames = 150}; }

  // The flip's timer is the later in the pass, so it is counted at once and runs out a frame early.
  void plan_next_crossing(const world& w) override {
    const double frames = globals(w).hard_mode ? hard_period : period;
    timers.set(flip_timer, frames);
    timers.set(crossing_timer, frames);
  }

  bool has_spring = false;
  head_spring hat;
};
QUORBEL_OBJECT(flying_pizza_punk);

}  // namespace quorbel
