#pragma once

#include <vector>

#include "engine/geometry.h"

namespace quorbel {
class world;
}

namespace quorbel::solver {

// How far each place in a room is from one target, going round the ground and what is deadly. It
// knows nothing of jumping: it is a hint for the search, never a verdict.
class distance_field {
 public:
  distance_field(const world& w, point target);

  // In pixels of level running.
  double from(point at) const;

 private:
  int columns_;
  int rows_;
  std::vector<double> toll_;  // what it costs to cross each tile
  std::vector<double> distance_;
};

}  // namespace quorbel::solver
