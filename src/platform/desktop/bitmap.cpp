#include "platform/desktop/bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/desktop/blending.h"

namespace quorbel {
namespace {

constexpr int pixel_bytes = sizeof(std::uint32_t);

}  // namespace

bitmap::bitmap(void* pixels, int pitch, int width, int height)
    : pixels_(static_cast<std::uint32_t*>(pixels)),
      stride_(pitch / pixel_bytes),
      width_(width),
      height_(height) {}

bitmap bitmap::part(const SDL_Rect& area) const {
  return {row(area.y) + area.x, static_cast<int>(stride_) * pixel_bytes, area.w, area.h};
}

void bitmap::fill(colour paint, std::uint8_t alpha) const {
  const blending::pixel front = blending::pixel_of(paint, alpha);
  for (int y = 0; y < height_; ++y) blending::fill_row(row(y), width_, front);
}

void bitmap::copy(const bitmap& picture) const {
  for (int y = 0; y < height_; ++y) blending::copy_row(row(y), picture.row(y), width_);
}

void bitmap::blend(const bitmap& picture, colour tint, std::uint8_t alpha) const {
  const blending::pixel look = blending::pixel_of(tint, alpha);
  for (int y = 0; y < height_; ++y) blending::blend_row(row(y), picture.row(y), width_, look);
}

void bitmap::slide(int distance) const {
  if (distance == 0 || std::abs(distance) >= width_) return;
  const std::size_t kept = width_ - std::abs(distance);
  for (int y = 0; y < height_; ++y) {
    std::memmove(row(y) + std::max(distance, 0), row(y) - std::min(distance, 0),
                 kept * pixel_bytes);
  }
}

}  // namespace quorbel
