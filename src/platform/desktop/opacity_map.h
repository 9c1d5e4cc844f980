#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace quorbel {

// A bit for "has paint" and a bit for "lets something through", so two areas join by an or.
enum class opacity : std::uint8_t { opaque = 1, empty = 2, translucent = 3 };

// Where a picture is empty and where it is opaque, in small blocks. Without a graphics card that
// is the difference between blending every layer whole and copying a fraction of each.
class opacity_map {
 public:
  // Of one area of a page.
  opacity_map(const SDL_Surface& page, const SDL_Rect& area);

  // `part` counts from the picture's corner. In doubt, the answer is `translucent`.
  opacity of(const SDL_Rect& part) const;

 private:
  static constexpr int block_size = 8;

  int width_;
  int height_;
  int columns_;
  std::vector<std::uint8_t> blocks_;
};

}  // namespace quorbel
