#pragma once

#include "engine/kind.h"
#include "engine/world.h"

namespace quorbel {

// The ends of an arena, for the bosses that turn or stop short of them: markers a tile square, with
// nothing to do. A boss reads the first of each kind once, when it is made.
struct boss_boundary_left : object<boss_boundary_left> {
  static void describe(kind<boss_boundary_left>& k);
};

struct boss_boundary_right : object<boss_boundary_right> {
  static void describe(kind<boss_boundary_right>& k);
};

}  // namespace quorbel
