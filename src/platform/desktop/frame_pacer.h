#pragma once

#include <chrono>
#include <cstdint>

namespace quorbel {

// Says when the game must step so as to make exactly sixty steps a second, whatever the display
// does. Steps are counted from one fixed moment, so no rounding ever adds up.
class frame_pacer {
 public:
  using moment = std::chrono::steady_clock::time_point;

  // Time lost beyond this many steps is let go: the game slows rather than leaps.
  static constexpr int most_steps_at_once = 4;

  explicit frame_pacer(moment start) : start_(start) {}

  moment next_step_at() const;

  // How many steps to run now. They count as run.
  int take_steps(moment now);

 private:
  moment start_;
  std::int64_t steps_ = 0;
};

}  // namespace quorbel
