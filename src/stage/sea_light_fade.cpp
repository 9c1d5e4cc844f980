/*
 * Uses the object's own x as a brightness: a timer starts a tween of it between 40 and 100,
 * turning round each time, and step copies the result to the tagged layers.
 */
#include "stage/sea_light_fade.h"

#include "engine/kind.h"
#include "engine/world.h"

namespace quorbel {
namespace {

enum : timer_id { pulse_timer };

constexpr double dim = 40;
constexpr double bright = 100;

}  // namespace

void sea_light_fade::create(world& /*w*/) { timers.set(pulse_timer, seconds(0.1)); }

void sea_light_fade::on_timer(world& w, timer_id /*timer*/) {
  w.tweens.start(*this, property::x, sea_light_in ? dim : bright, sea_light_in ? bright : dim,
                 seconds(1), curve::quad_in_out);
  sea_light_in = !sea_light_in;
  // Longer than the one-second tween, so each fade finishes before the next starts back.
  timers.set(pulse_timer, seconds(1.2));
}

void sea_light_fade::step(world& w) {
  for (backdrop& layer : w.backdrops) {
    if (layer.tag == "pulse") layer.alpha = x / bright;
  }
}

QUORBEL_OBJECT(sea_light_fade);

}  // namespace quorbel
