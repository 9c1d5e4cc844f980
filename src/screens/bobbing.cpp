/*
 * Moves an object between two heights by a timer that restarts itself, each turn starting one
 * tween of y.
 */
#include "screens/bobbing.h"

#include "engine/kind.h"
#include "engine/world.h"

namespace quorbel {
namespace {

enum : timer_id { turn_timer };

}  // namespace

void bobbing::create(world& /*w*/) { timers.set(turn_timer, frames_to_start); }

void bobbing::on_timer(world& w, timer_id /*timer*/) {
  down_ = !down_;
  // Starts from wherever y now is. With a reach of 4, a y of 100 goes to 104 and then back to 100.
  w.tweens.start(*this, property::y, y, y + (down_ ? reach : -reach), move_frames,
                 curve::quad_in_out);
  // The pause is added to the move so that the tween is over before y is read again.
  timers.set(turn_timer, move_frames + pause_frames);
}

void cutscene_floaty_point::create(world& w) {
  reach = w.whimsy.between(32, 64);
  move_frames = seconds(w.whimsy.between(40, 100) / 100.0);
  bobbing::create(w);
}

QUORBEL_OBJECT(bobbing);
QUORBEL_OBJECT(cutscene_floaty_point);

}  // namespace quorbel
