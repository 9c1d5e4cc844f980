/*
 * A star loses 0.4 of its speed in each step, keeps its direction, and after 42 frames plays a
 * fade that ends in its removal.
 */
#include "hero/trail_star.h"

#include "engine/kind.h"
#include "engine/world.h"

namespace quorbel {
namespace {

constexpr timer_id fade_timer = 0;
constexpr int frames_to_fade = 42;
constexpr double friction = 0.4;
constexpr sprite_id fading = "spr_star_fade"_sprite;

}  // namespace

void trail_star::describe(kind<trail_star>& k) { k.sprite("spr_trail_star"_sprite); }

void trail_star::create(world& /*w*/) { timers.set(fade_timer, frames_to_fade); }

void trail_star::on_timer(world& /*w*/, timer_id /*timer*/) { play(fading); }

void trail_star::step(world& w) {
  set_motion(approach(speed(), 0, friction), direction());
  // Without the sprite test, the last frame of the ordinary picture would remove it too early.
  if (sprite == fading && on_last_frame()) w.remove(*this);
}

QUORBEL_OBJECT(trail_star);

}  // namespace quorbel
