#pragma once

#include "stage/puff.h"

namespace quorbel {

class instance;

// Where a puff's corner lies when its middle is at `centre`.
constexpr point puff_corner(point centre) {
  return centre - point{puff::half_size, puff::half_size};
}

// Three puffs that fan upward from `level`: one from each side of the thing and one from its
// middle.
void raise_dust(world& w, const instance& thing, double level, const puff_style& style = {});

}  // namespace quorbel
