/*
 * Crops, mirrors, shrinks and pastes images, finds their painted part and converts them to
 * straight alpha. All but paste leave the caller's image alone and return a result; paste writes
 * into a target that must have room for the gutter too. Averaging is right only for premultiplied
 * colours, so halved has to come before straightened.
 */
#include "bake/image.h"

#include <algorithm>

namespace quorbel::bake {
namespace {

constexpr std::uint32_t colour_bits = 0x00ffffff;
constexpr std::uint32_t alternate_channels = 0x00ff00ff;

// Divides each colour by alpha, rounding to nearest: 64 at alpha 128 becomes (64 * 255 + 64) / 128
// = 128. The cap keeps a colour above its alpha from spilling into the next channel.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
  const std::uint32_t alpha = alpha_of(pixel);
  if (alpha == 0 || alpha == 255) return pixel;
  std::uint32_t result = alpha << 24;
  for (const int shift : {0, 8, 16}) {
    result |= std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
  }
  return result;
}

std::uint32_t most_opaque_near(const image& source, int x, int y) {
  std::uint32_t best = 0;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, source.height - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, source.width - 1); ++column) {
      // Alpha is the top byte, so the largest number is the most opaque pixel.
      best = std::max(best, source.at(column, row));
    }
  }
  // Transparent neighbours may already have been given a colour; ignoring them keeps the spread to
  // one pixel.
  return alpha_of(best) == 0 ? 0 : best;
}

}  // namespace

rect painted_area(const image& source) {
  int left = source.width;
  int top = source.height;
  // The right and bottom edges are exclusive, so a right edge still at 0 means that nothing is
  // painted.
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < source.height; ++y) {
    int first = 0;
    while (first < source.width && alpha_of(source.at(first, y)) == 0) ++first;
    // Past this check the row has a painted pixel, so the scan from the right needs no bound.
    if (first == source.width) continue;
    int end = source.width;
    while (alpha_of(source.at(end - 1, y)) == 0) --end;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  return right == 0 ? rect{} : rect{left, top, right - left, bottom - top};
}

image cropped(const image& source, rect area) {
  image result(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) result.at(x, y) = source.at(area.x + x, area.y + y);
  }
  return result;
}

image flipped(image source) {
  for (int y = 0; y < source.height; ++y) {
    std::reverse(&source.at(0, y), &source.at(0, y) + source.width);
  }
  return source;
}

image halved(const image& source) {
  // An odd last column or row is dropped.
  image result(source.width / 2, source.height / 2);
  for (int y = 0; y < result.height; ++y) {
    for (int x = 0; x < result.width; ++x) {
      // Two channels to a word, each starting at 2 so that the quarter is rounded.
      std::uint32_t red_blue = 0x00020002;
      std::uint32_t alpha_green = 0x00020002;
      for (const std::uint32_t pixel :
           {source.at(2 * x, 2 * y), source.at(2 * x + 1, 2 * y), source.at(2 * x, 2 * y + 1),
            source.at(2 * x + 1, 2 * y + 1)}) {
        // Four channels of 255 and the 2 make 1022, which fits the 16 bits of each half, so
        // nothing carries over.
        red_blue += pixel & alternate_channels;
        alpha_green += pixel >> 8 & alternate_channels;
      }
      result.at(x, y) =
          (red_blue >> 2 & alternate_channels) | (alpha_green >> 2 & alternate_channels) << 8;
    }
  }
  return result;
}

image straightened(image source) {
  // A pass of its own, so that the colours spread below are already straight.
  for (std::uint32_t& pixel : source.pixels) pixel = unpremultiplied(pixel);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      std::uint32_t& pixel = source.at(x, y);
      if (alpha_of(pixel) == 0) pixel = most_opaque_near(source, x, y) & colour_bits;
    }
  }
  return source;
}

void paste(image& target, const image& source, int x, int y, int gutter) {
  for (int row = -gutter; row < source.height + gutter; ++row) {
    // Clamping repeats the nearest edge pixel and needs a source of at least one pixel.
    const int from_row = std::clamp(row, 0, source.height - 1);
    for (int column = -gutter; column < source.width + gutter; ++column) {
      target.at(x + column, y + row) = source.at(std::clamp(column, 0, source.width - 1), from_row);
    }
  }
}

}  // namespace quorbel::bake
