#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "bake/image.h"

namespace quorbel::bake {

struct indexed_image {
  std::vector<std::uint32_t> palette;  // at most 256 colours
  std::vector<std::uint8_t> pixels;
};

// A picture with straight alpha in 256 colours, which packs to a quarter of the size; nothing if
// that would show. Flat drawings have a few true colours, and a haze of others along their edges.
// Clear pixels stay clear and opaque ones opaque.
std::optional<indexed_image> with_palette(const image& source);

}  // namespace quorbel::bake
