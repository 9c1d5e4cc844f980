#pragma once

#include "engine/kind.h"
#include "engine/world.h"

namespace quorbel {

// The ends of an arena that its boss reads, once, as it is made: unseen markers a tile square.
struct boss_boundary_left : object<boss_boundary_left> {
  static void describe(kind<boss_boundary_left>& k);
};

struct boss_boundary_right : object<boss_boundary_right> {
  static void describe(kind<boss_boundary_right>& k);
};

}  // namespace quorbel
