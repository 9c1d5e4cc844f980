#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/input.h"

namespace quorbel {

// Between a device, which reports at any time, and the game, which looks once a frame. Every press
// and every release lasts at least a frame, however short it really was.
template <class Button>
class button_latch {
 public:
  void report(Button button, bool down) {
    if (actual_.has(button) == down) return;
    actual_.set(button, down);

    // A chattering contact must not leave the game replaying it for seconds.
    std::uint8_t& changes = unshown_changes_[static_cast<std::size_t>(button)];
    if (++changes > most_changes_kept) changes -= 2;
  }

  button_set<Button> next_frame() {
    for (std::size_t i = 0; i < unshown_changes_.size(); ++i) {
      if (unshown_changes_[i] == 0) continue;
      --unshown_changes_[i];
      const auto button = static_cast<Button>(i);
      shown_.set(button, !shown_.has(button));
    }
    return shown_;
  }

 private:
  static constexpr int most_changes_kept = 4;

  button_set<Button> actual_;
  button_set<Button> shown_;
  std::array<std::uint8_t, 64> unshown_changes_{};
};

}  // namespace quorbel
