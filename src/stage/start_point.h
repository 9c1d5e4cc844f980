#pragma once

#include "engine/object.h"

namespace quorbel {

// Marks the tile of ground in which the hero waits.
struct start_point : object<start_point> {
  static void describe(kind<start_point>& k);
};

// Makes the hero at the start, or at a checkpoint that he has passed, and clears the start away.
void spawn_hero(world& w);

}  // namespace quorbel
