#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/numbers.h"

namespace quorbel {

// Each type names its timers in an `enum : timer_id`. Lower numbers are served first.
using timer_id = int;

class timer_set {
 public:
  static constexpr int capacity = 16;

  // Replaces whatever count the timer had.
  void set(timer_id timer, double frames) {
    counts_.at(timer) = whole_frames(frames);
    running_ |= bit(timer);
  }
  void cancel(timer_id timer) { running_ &= ~bit(timer); }
  bool running(timer_id timer) const { return (running_ & bit(timer)) != 0; }
  int remaining(timer_id timer) const { return running(timer) ? counts_.at(timer) : 0; }
  bool any_running() const { return running_ != 0; }

  // Counts each running timer down and fires those that run out, for as long as `fire` returns
  // true. A timer that a lower one's handler sets is counted in the same pass.
  template <class Fire>
  void count_down(Fire fire) {
    for (timer_id timer = 0; running_ >> timer != 0; ++timer) {
      timer += std::countr_zero(running_ >> timer);
      if (--counts_[timer] > 0) continue;
      cancel(timer);
      if (!fire(timer)) return;
    }
  }

 private:
  static constexpr std::uint32_t bit(timer_id timer) { return 1U << timer; }

  std::uint32_t running_ = 0;
  std::array<int, capacity> counts_{};
};

}  // namespace quorbel
