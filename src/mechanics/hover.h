#pragma once

#include <algorithm>

#include "engine/easing.h"

namespace quorbel {

// A bob: down, a short rest, up again, a short rest.
class hover {
 public:
  // `reach` is in pixels. Each way takes `glide` frames, and a new one begins every `period`.
  constexpr hover(int glide, int period, double reach = 8)
      : reach_(reach), glide_(glide), period_(period) {}

  // Once a frame. Gives how far below its place the thing now floats.
  double advance() {
    const double way = eased(curve::quad_in_out, std::min(1.0, 1.0 * (age_ % period_) / glide_));
    const bool sinking = age_ < period_;
    age_ = (age_ + 1) % (2 * period_);
    return reach_ * (sinking ? way : 1 - way);
  }

 private:
  double reach_;
  int glide_;
  int period_;
  int age_ = 0;
};

}  // namespace quorbel
