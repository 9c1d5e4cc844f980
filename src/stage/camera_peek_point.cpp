/*
 * Glides to a target, rests there and glides back to the hero, with camera_peek raised from
 * creation until the finish timer lowers it.
 */
#include "stage/camera_peek_point.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

enum : timer_id { finish, turn_back };

constexpr int travel_frames = 60;
// Counted from the start of the outward glide: 156 - 60 leaves 96 frames at rest on the target.
constexpr int frames_to_turn_back = 156;
// Three frames more than the glide back, so that it ends before the point is removed.
constexpr int frames_to_finish = 63;

}  // namespace

void camera_peek_point::create(world& w) { globals(w).camera_peek = true; }

void camera_peek_point::start_camera_peek(world& w, point target) {
  w.tweens.move_to(*this, target, travel_frames, curve::quad_in_out);
  timers.set(turn_back, frames_to_turn_back);
}

void camera_peek_point::on_timer(world& w, timer_id timer) {
  if (timer == finish) {
    globals(w).camera_peek = false;
    return w.remove(*this);
  }
  if (const auto* hero = w.first<hero_body>()) {
    w.tweens.move_to(*this, hero->position(), travel_frames, curve::quad_in_out);
  }
  timers.set(finish, frames_to_finish);
}

QUORBEL_OBJECT(camera_peek_point);

}  // namespace quorbel
