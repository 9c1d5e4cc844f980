/*
 * Sums up a picture's alpha in blocks of 8 by 8 pixels, two bits to a block, and judges a part by
 * joining the blocks it touches. An answer of opaque or empty holds for the whole part; a
 * translucent one may come from pixels just beside it.
 */
#include "platform/desktop/opacity_map.h"

#include <algorithm>
#include <cstddef>

#include "platform/desktop/pixels.h"

namespace quorbel {
namespace {

constexpr std::uint8_t has_paint = static_cast<std::uint8_t>(opacity::opaque);
constexpr std::uint8_t has_gaps = static_cast<std::uint8_t>(opacity::empty);

// Alpha is the top byte. Alphas of 255 and 128 give 255 by or and 128 by and, so both bits are
// set.
std::uint8_t bits_of(std::span<const std::uint32_t> pixels) {
  std::uint32_t in_any = 0;
  std::uint32_t in_all = ~0U;
  for (const std::uint32_t pixel : pixels) {
    in_any |= pixel;
    in_all &= pixel;
  }
  return (in_any >> 24U != 0 ? has_paint : 0) | (in_all >> 24U != 255 ? has_gaps : 0);
}

}  // namespace

// The extra column and row take what is left over: a width of 20 makes 3 columns, the last 4
// pixels wide.
opacity_map::opacity_map(const SDL_Surface& page, const SDL_Rect& area)
    : width_(area.w),
      height_(area.h),
      columns_(area.w / block_size + 1),
      blocks_(static_cast<std::size_t>(columns_) * (area.h / block_size + 1)) {
  for (int y = 0; y < height_; ++y) {
    const auto row = row_of(page, area.y + y).subspan(area.x, width_);
    for (int x = 0; x < width_; x += block_size) {
      blocks_[y / block_size * columns_ + x / block_size] |=
          bits_of(row.subspan(x, std::min(block_size, width_ - x)));
    }
  }
}

opacity opacity_map::of(const SDL_Rect& part) const {
  const int right = part.x + part.w - 1;
  const int bottom = part.y + part.h - 1;
  if (right >= width_ || bottom >= height_) return opacity::translucent;

  std::uint8_t bits = 0;
  // A part that starts at x 6 and is 4 wide ends at 9, so it reads columns 0 and 1.
  for (int row = part.y / block_size; row <= bottom / block_size; ++row) {
    for (int column = part.x / block_size; column <= right / block_size; ++column) {
      bits |= blocks_[row * columns_ + column];
    }
    // With both bits set, no further block can change the answer.
    if (bits == (has_paint | has_gaps)) break;
  }
  return static_cast<opacity>(bits);
}

}  // namespace quorbel
