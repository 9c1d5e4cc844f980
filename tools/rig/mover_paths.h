#pragma once

#include <vector>

#include "engine/world.h"

namespace quorbel::rig {

// For each object that follows a path, the corners that its centre passes from where it is now.
std::vector<std::vector<point>> mover_paths(const world& w);

}  // namespace quorbel::rig
