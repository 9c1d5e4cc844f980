#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "engine/colour.h"
#include "engine/geometry.h"

namespace quorbel {

// Where the pixels of a target fall on a picture: the middle of the first, and a step each way.
struct pixel_mapping {
  point first;
  point across;
  point down;
};

// A rectangle of somebody else's ARGB pixels, and the few plain ways of painting on it that make
// up nearly all of a frame. Without a graphics card, these are much faster than SDL's.
class bitmap {
 public:
  bitmap(void* pixels, int pitch, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t* row(int y) const { return pixels_ + y * stride_; }

  bool contains(const SDL_Rect& area) const;

  // Of an area that it contains.
  bitmap part(const SDL_Rect& area) const;

  void fill(colour paint, std::uint8_t alpha) const;

  // `picture` has the same size as this.
  void copy(const bitmap& picture) const;
  void blend(const bitmap& picture, colour tint, std::uint8_t alpha) const;

  // `picture` is filtered, and may have any size.
  void blend(const bitmap& picture, const pixel_mapping& mapping, colour tint,
             std::uint8_t alpha) const;

  // Moves every row to the right, or the left. The end that a row leaves keeps what it showed.
  void slide(int distance) const;

 private:
  std::uint32_t* pixels_;
  std::ptrdiff_t stride_;
  int width_;
  int height_;
};

}  // namespace quorbel
