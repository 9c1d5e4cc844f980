/*
 * Tests a visitor's box against each column of free space under a hanging hazard, and tells
 * whether a point ends a fall.
 */
#include "hazards/falling_hazard.h"

namespace quorbel {

bool drop_zone::holds(const box& visitor) const {
  const int top = round_nearest(corner_.y);
  for (int column = 0; column < columns_; ++column) {
    const int left = round_nearest(corner_.x) + column * pitch_;
    // Edges are inclusive: two cells end at top + 2 * tile_size - 1.
    const box cells{left, top, left + tile_size - 1, top + cells_.at(column) * tile_size - 1};
    if (cells.overlaps(visitor)) return true;
  }
  return false;
}

bool ends_a_fall(const world& w, double x, double y) {
  return w.room().ground.probe(x, y) != tile::empty;
}

}  // namespace quorbel
