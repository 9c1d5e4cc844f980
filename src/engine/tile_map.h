#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/numbers.h"

namespace quorbel {

enum class tile : std::uint8_t { empty, solid, outside };

// A room's solid ground.
class tile_map {
 public:
  tile_map() = default;
  tile_map(int columns, int rows)
      : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns) * rows) {}

  int columns() const { return columns_; }
  int rows() const { return rows_; }

  tile cell(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return tile::outside;
    return cells_[row * columns_ + column];
  }
  void fill(int column, int row) { cells_.at(row * columns_ + column) = tile::solid; }

  // The tile that holds this pixel.
  tile probe(double x, double y) const {
    return cell(round_down(x / tile_size), round_down(y / tile_size));
  }

  // Whether any solid tile lies under the box.
  bool solid_in(const box& area) const;

 private:
  int columns_ = 0;
  int rows_ = 0;
  std::vector<tile> cells_;
};

}  // namespace quorbel
