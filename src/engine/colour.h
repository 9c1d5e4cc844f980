#pragma once

#include <cstdint>

namespace quorbel {

struct colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  bool operator==(const colour&) const = default;
};

constexpr colour rgb(std::uint32_t hex) {
  return {static_cast<std::uint8_t>(hex >> 16U), static_cast<std::uint8_t>(hex >> 8U),
          static_cast<std::uint8_t>(hex)};
}

namespace colours {
inline constexpr colour white = rgb(0xffffff);
inline constexpr colour black = rgb(0x000000);
}  // namespace colours

// A picture as drawn, as a white silhouette, or drained of its colour.
enum class shading : std::uint8_t { normal, white, grey };

}  // namespace quorbel
