/*
 * Derives local and universal time from a set moment plus a count of frames, so time moves only
 * when advance_frame or set is called.
 */
#pragma once

#include "engine/numbers.h"
#include "platform/clock.h"

namespace quorbel {

// A clock that frames drive: sixty of them make a second.
class scripted_clock final : public wall_clock {
 public:
  date_time local_time() const override { return date_time_at(local_seconds()); }
  // An offset of 3600 puts universal time one hour behind local time.
  double universal_time() const override { return local_seconds() - seconds_ahead_of_utc; }

  void set(const date_time& local) {
    set_at_ = seconds_since_1970(local);
    frames_since_ = 0;
  }
  void advance_frame() { ++frames_since_; }

  double seconds_ahead_of_utc = 0;

 private:
  // Ninety frames after noon it is 1.5 seconds past noon.
  double local_seconds() const { return set_at_ + frames_since_ / frames_per_second; }

  double set_at_ = seconds_since_1970({.year = 2028, .month = 1, .day = 1, .hour = 12});
  double frames_since_ = 0;
};

}  // namespace quorbel
