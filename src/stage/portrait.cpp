/*
 * Switches a portrait between its speaker's idle, talking and blinking sprites, with the current
 * sprite itself serving as the state.
 */
#include "stage/portrait.h"

#include "engine/kind.h"
#include "engine/world.h"

namespace quorbel {
namespace {

constexpr timer_id blink = 0;
constexpr int blink_interval = 54;
constexpr int blink_chances = 3;

}  // namespace

void portrait::create(world& /*w*/) { timers.set(blink, blink_interval); }

void portrait::on_timer(world& w, timer_id /*timer*/) {
  timers.set(blink, blink_interval);
  // Only an idle face may start a blink, so one that is talking is never interrupted.
  if (sprite == who_.idle && who_.blinking && w.whimsy.one_in(blink_chances)) play(who_.blinking);
}

void portrait::step(world& /*w*/) {
  if (sprite == who_.blinking && on_last_frame()) sprite = who_.idle;
  animation_speed = sprite == who_.idle ? who_.idle_speed : 1;
}

void portrait::rest() {
  // A blink under way is left for step to end; this may be called every frame and would otherwise
  // cut it short.
  if (sprite != who_.blinking) sprite = who_.idle;
}

QUORBEL_OBJECT(portrait);

}  // namespace quorbel
