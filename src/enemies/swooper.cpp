/*
 * Carries a swooper across by tweens: one moves x by 200, one dips y, and a later one brings y
 * back. plan_next_crossing() must arm the crossing timer again, or no other crossing follows.
 */
#include "enemies/swooper.h"

namespace quorbel {
namespace {

constexpr double distance = 200;
constexpr double first_wait = 60;
constexpr double frames_to_recover = 75;

}  // namespace

void swooper::describe(kind<swooper>& k) { k.sits(anchor::centre).setting("left", &swooper::left); }

void swooper::create(world& /*w*/) { timers.set(crossing_timer, first_wait); }

void swooper::on_timer(world& w, timer_id timer) {
  const swoop way = course();
  if (timer == crossing_timer) {
    w.tweens.start(*this, property::x, x, x + toward(left, distance), way.crossing_frames,
                   curve::quad_in_out);
    w.tweens.start(*this, property::y, y, y + way.dip, way.dip_frames, curve::quad_in_out);
    // y returns to its old height only if the dip has ended within these 75 frames.
    timers.set(recover_timer, frames_to_recover);
    plan_next_crossing(w);
  } else if (timer == recover_timer) {
    w.tweens.start(*this, property::y, y, y - way.dip, way.dip_frames, curve::quad_in_out);
  } else if (timer == flip_timer) {
    left = !left;
  }
}

QUORBEL_OBJECT(swooper);

}  // namespace quorbel
