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

// The roof and the floor of an arena in which a boss floats.
struct boss_boundary_top : object<boss_boundary_top> {
  static void describe(kind<boss_boundary_top>& k);
};

struct boss_boundary_bottom : object<boss_boundary_bottom> {
  static void describe(kind<boss_boundary_bottom>& k);
};

// Where the left edge of something `breadth` wide may go between the first markers: from the left
// one's right edge to the right one's left edge less its breadth. Without markers, the room's
// sides serve. Read it once the room has started, so that markers placed after the reader count.
struct arena_span {
  double left = 0;
  double right = 0;
};
arena_span arena_between_markers(const world& w, double breadth);

}  // namespace quorbel
