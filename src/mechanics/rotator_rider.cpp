/*
 * Carries a hung object round a hub. attach_to_rotator stores the arm, the pivot and a copy of the
 * motion; from then on ride turns that copy by one frame and places the rider at the pivot plus
 * the turned arm, without asking the hub again.
 */
#include "mechanics/rotator_rider.h"

#include <cmath>

namespace quorbel {
namespace {

constexpr double degrees_per_speed = 0.01;
constexpr double full_turn = 360;

// Times the hub's speed: level with the hub, and at the bottom of the arc.
constexpr double slowest_swing = 0.4;
constexpr double fastest_swing = 4;

constexpr int pause_frames = 6;
constexpr int turn_lock_frames = 60;

}  // namespace

void arm_motion::advance() {
  if (law_ == law::swing) {
    advance_swing();
  } else {
    shown_ = turned_ = std::fmod(turned_ + speed_ * degrees_per_speed, full_turn);
  }
}

void arm_motion::advance_swing() {
  if (turn_lock_ > 0) --turn_lock_;
  // A pause of 6 skips five frames and moves again on the sixth.
  if (pause_ > 0 && --pause_ > 0) return;
  const double drop = std::cos(radians(shown_));  // 1 at the bottom, 0 level with the hub
  // At a speed of 100 this is 4 degrees a frame at the bottom and 0.4 level with the hub.
  turned_ += speed_ * degrees_per_speed * std::lerp(slowest_swing, fastest_swing, drop);
  // After a reversal `shown_` is still past level, so without the lock the next moving frame would
  // turn it back again.
  if (drop < 0 && turn_lock_ == 0) {
    speed_ = -speed_;
    pause_ = pause_frames;
    turn_lock_ = turn_lock_frames;
  } else {
    shown_ = turned_;
  }
}

point arm_motion::carry(point arm) const { return rotated(arm, -shown_); }

void rotator_rider::attach_to_rotator(const instance& self, point hub_centre,
                                      const arm_motion& motion) {
  motion_ = swings ? motion : motion.circling();
  arm_ = self.centre() - hub_centre;
  pivot_ = self.position() - arm_;
  hung_ = true;
}

void rotator_rider::ride(instance& self) {
  if (!hung_) return;
  motion_.advance();
  self.place(pivot_ + motion_.carry(arm_));
}

}  // namespace quorbel
