#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorbel::bake {

struct rect {
  int x = 0, y = 0, width = 0, height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const rect&) const = default;
};

// Pixels as 0xAARRGGBB, row by row. Colours are premultiplied by alpha unless it says otherwise.
struct image {
  image() = default;
  image(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const image&) const = default;

  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

constexpr std::uint32_t alpha_of(std::uint32_t pixel) { return pixel >> 24; }

// The smallest rectangle that holds every pixel that is not wholly transparent.
rect painted_area(const image& source);

image cropped(const image& source, rect area);
image flipped(image source);

// Half as wide and high: each pixel is the mean of four.
image halved(const image& source);

// With straight alpha, and with the colour of the paint spread into the transparent pixels beside
// it, so that filtering gives no dark fringe.
image straightened(image source);

// Copies `source` to (x, y) and repeats its edge pixels `gutter` times all round.
void paste(image& target, const image& source, int x, int y, int gutter);

}  // namespace quorbel::bake
