#pragma once

#include <cstdint>

namespace quorbel {

// clang-format off
enum class curve : std::uint8_t {
  linear,
  quad_in, quad_out, quad_in_out,
  cubic_in, cubic_out, cubic_in_out,
  back_in, back_out, back_in_out,
  bounce_in, bounce_out, bounce_in_out,
};
// clang-format on

// How far a tween has come when `progress` of its time, from 0 to 1, has passed.
double eased(curve shape, double progress);

}  // namespace quorbel
