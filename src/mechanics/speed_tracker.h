#pragma once

#include "engine/geometry.h"

namespace quorbel {

// The speed of something that is tweened or placed, and so has none of its own.
class speed_tracker {
 public:
  // Once a frame.
  void follow(point position) {
    speed_ = started_ ? position - last_ : point{};
    last_ = position;
    started_ = true;
  }

  point speed() const { return speed_; }

 private:
  point last_;
  point speed_;
  bool started_ = false;
};

}  // namespace quorbel
