#pragma once

#include <string>

#include "bake/element.h"
#include "bake/image.h"

namespace quorbel::bake {

// A picture trimmed to its paint.
struct cutout {
  rect area;     // in the drawing's own pixels, from its top-left corner
  image pixels;  // as many times larger as the scale that it was rendered at
};

// Renders what lies within `canvas`. The renderer's complaints are laid at `author`.
cutout render(const std::string& svg, rect canvas, int scale, const element& author);

// The width of the element with the id "measured".
double measure_width(const std::string& svg, const element& author);

}  // namespace quorbel::bake
