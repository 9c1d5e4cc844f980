/*
 * Turns the relative steps of each path mover into absolute corners, leaving out movers without a
 * route.
 */
#include "rig/mover_paths.h"

#include "mechanics/path_mover.h"

namespace quorbel::rig {

std::vector<std::vector<point>> mover_paths(const world& w) {
  std::vector<std::vector<point>> paths;
  for (const instance& each : w.all<instance>()) {
    const auto* mover = dynamic_cast<const path_mover*>(&each);
    if (mover == nullptr || !mover->has_route()) continue;

    std::vector<point>& corners = paths.emplace_back(1, each.centre());
    for (int i = 0; i < mover->path_string.size(); ++i) {
      const path_step& step = mover->path_string[i];
      // Each corner is reckoned from the last, so a count of 3 lies three tiles further along the
      // heading.
      if (step.moves()) corners.push_back(corners.back() + step.heading * step.count * tile_size);
    }
  }
  return paths;
}

}  // namespace quorbel::rig
