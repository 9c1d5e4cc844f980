#pragma once

#include <string_view>

#include "engine/object.h"

namespace quorbel {

// Marks the tile of ground in which the hero waits.
struct start_point : object<start_point> {
  static void describe(kind<start_point>& k);
};

// Some costumes do not grow in the ground, and wait on top of it.
bool starts_above_ground(std::string_view costume);

// Makes the hero at the start, or at a checkpoint that he has passed, and clears the start away.
void spawn_hero(world& w);

}  // namespace quorbel
