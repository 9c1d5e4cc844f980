/*
 * Paints on ARGB pixels in memory that it does not own, a row at a time, leaving the arithmetic of
 * each row to the blending functions. Most operations pair row y of the target with row y of a
 * picture of the same size. The mapped blend instead walks across the picture in fixed-point
 * steps, collects one row of filtered samples, and then blends that row like any other.
 */
#include "platform/desktop/bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/desktop/blending.h"

namespace quorbel {
namespace {

constexpr int pixel_bytes = sizeof(std::uint32_t);

// A position on a picture, in 65,536ths of a pixel.
using fine = std::int64_t;
constexpr int fine_bits = 16;
constexpr fine half_pixel = 1 << (fine_bits - 1);

fine fine_of(double position) { return static_cast<fine>(position * (1 << fine_bits)); }

// A pixel with sixteen bits to each channel, so that one multiplication weighs all four.
using spread_pixel = std::uint64_t;
constexpr spread_pixel channel_bits = 0x00ff00ff00ff00ff;

// Puts blue, red, green and alpha in that order into sixteen bits each, from the lowest up:
// 0x80402010 becomes 0x0080002000400010. The empty byte above each channel is room for a product.
spread_pixel spread(spread_pixel pixel) { return (pixel | pixel << 24U) & channel_bits; }

// Only the top eight bits of the fraction count. The two weights add up to 256, so a channel
// reaches at most 255 * 256 = 65,280 and cannot carry into its neighbour.
spread_pixel between(spread_pixel a, spread_pixel b, fine position) {
  const spread_pixel share = position >> 8 & 0xff;
  return (a * (256 - share) + b * share) >> 8U & channel_bits;
}

// The four nearest pixels, mixed. Outside the picture it is clear.
blending::pixel sample(const bitmap& picture, fine x, fine y) {
  if (x < 0 || x >> fine_bits >= picture.width()) return 0;
  if (y < 0 || y >> fine_bits >= picture.height()) return 0;
  // The middle of pixel n lies at n + 0.5, so half a pixel comes off before the split into a whole
  // pixel and a weight: 2.75 becomes 2.25, three parts of pixel 2 to one of pixel 3. Within half a
  // pixel of the edge, the edge pixel stands alone.
  x = std::max<fine>(x - half_pixel, 0);
  y = std::max<fine>(y - half_pixel, 0);

  const int left = static_cast<int>(x >> fine_bits);
  const int top = static_cast<int>(y >> fine_bits);
  const int right = std::min(left + 1, picture.width() - 1);
  const std::uint32_t* const upper = picture.row(top);
  const std::uint32_t* const lower = picture.row(std::min(top + 1, picture.height() - 1));
  const blending::pixel nearest = upper[left];
  if (upper[right] == nearest && lower[left] == nearest && lower[right] == nearest) return nearest;

  const spread_pixel mixed = between(between(spread(upper[left]), spread(upper[right]), x),
                                     between(spread(lower[left]), spread(lower[right]), x), y);
  return static_cast<blending::pixel>(mixed | mixed >> 24U);
}

}  // namespace

bitmap::bitmap(void* pixels, int pitch, int width, int height)
    : pixels_(static_cast<std::uint32_t*>(pixels)),
      stride_(pitch / pixel_bytes),
      width_(width),
      height_(height) {}

bool bitmap::contains(const SDL_Rect& area) const {
  return area.x >= 0 && area.y >= 0 && area.x + area.w <= width_ && area.y + area.h <= height_;
}

// Shares the pixels, so painting on the part paints on the whole. It keeps the whole's pitch, or
// its rows would not lie under one another.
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

void bitmap::blend(const bitmap& picture, const pixel_mapping& mapping, colour tint,
                   std::uint8_t alpha) const {
  const fine step_x = fine_of(mapping.across.x);
  const fine step_y = fine_of(mapping.across.y);
  std::vector<blending::pixel> samples(width_);
  for (int y = 0; y < height_; ++y) {
    // Each row starts afresh from the mapping, so the rounding of the steps adds up along one row
    // only, by less than 1/65,536 of a pixel a step.
    const point start = mapping.first + mapping.down * y;
    fine from_x = fine_of(start.x);
    fine from_y = fine_of(start.y);
    for (blending::pixel& each : samples) {
      each = sample(picture, from_x, from_y);
      from_x += step_x;
      from_y += step_y;
    }
    blending::blend_row(row(y), samples.data(), width_, blending::pixel_of(tint, alpha));
  }
}

void bitmap::slide(int distance) const {
  // Also keeps the count below from going negative, which as a size would be enormous.
  if (distance == 0 || std::abs(distance) >= width_) return;
  const std::size_t kept = width_ - std::abs(distance);
  for (int y = 0; y < height_; ++y) {
    // The two ranges may overlap, hence memmove. In a row of 10, a distance of 3 moves pixels 0 to
    // 6 onto 3 to 9, and -3 moves 3 to 9 onto 0 to 6.
    std::memmove(row(y) + std::max(distance, 0), row(y) - std::min(distance, 0),
                 kept * pixel_bytes);
  }
}

}  // namespace quorbel
