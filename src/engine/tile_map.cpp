/*
 * Turns the box's edges into a range of cells, both ends included, and looks for a solid one;
 * cells outside the map don't count.
 */
#include "engine/tile_map.h"

namespace quorbel {

bool tile_map::solid_in(const box& area) const {
  const auto cell_of = [](double pixel) { return round_down(pixel / tile_size); };
  for (int row = cell_of(area.top); row <= cell_of(area.bottom); ++row) {
    for (int column = cell_of(area.left); column <= cell_of(area.right); ++column) {
      if (cell(column, row) == tile::solid) return true;
    }
  }
  return false;
}

}  // namespace quorbel
