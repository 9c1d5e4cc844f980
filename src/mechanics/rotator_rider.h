#pragma once

#include <cstdint>

#include "engine/instance.h"

namespace quorbel {

// How far the arms of a hub have turned: steadily on a rotator, to and fro on a swing.
class arm_motion {
 public:
  enum class law : std::uint8_t { rotator, swing };

  arm_motion() = default;

  // `rotate_speed` is in hundredths of a degree a frame; positive is clockwise.
  arm_motion(law kind, double rotate_speed) : speed_(rotate_speed), law_(kind) {}

  // The same speed, round and round.
  arm_motion circling() const { return {law::rotator, speed_}; }

  // Once a frame.
  void advance();

  // Where a point that began `arm` away from the hub's centre is now, from that centre.
  point carry(point arm) const;

 private:
  void advance_swing();

  double speed_ = 0;
  double turned_ = 0;  // degrees, clockwise
  double shown_ = 0;   // lags `turned_` while a swing rests
  int pause_ = 0;      // frames
  int turn_lock_ = 0;
  law law_ = law::rotator;
};

// A base of whatever can hang on a rotator or a swing. Its step calls ride().
//
//   struct saw : travelling<saw, hazards>, rotator_rider { ... };
class rotator_rider {
 public:
  // The hub calls it, once the rider is in its place.
  void attach_to_rotator(const instance& self, point hub_centre, const arm_motion& motion);

  // Moves it along its arc, if it is hung.
  void ride(instance& self);

  bool hung() const { return hung_; }

 protected:
  ~rotator_rider() = default;

  bool swings = true;  // otherwise it circles even a swing

 private:
  arm_motion motion_;
  point arm_;
  point pivot_;  // where the rider would stand with its centre on the hub's
  bool hung_ = false;
};

}  // namespace quorbel
