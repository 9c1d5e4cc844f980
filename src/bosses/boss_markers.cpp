/*
 * Gives the unseen arena markers their tile-square areas and works out from the side ones how far
 * a boss may move.
 */
#include "bosses/boss_markers.h"

#include "frame/units.h"

namespace quorbel {

void boss_boundary_left::describe(kind<boss_boundary_left>& k) { k.area(tile_size, tile_size); }
QUORBEL_OBJECT(boss_boundary_left);

void boss_boundary_right::describe(kind<boss_boundary_right>& k) { k.area(tile_size, tile_size); }
QUORBEL_OBJECT(boss_boundary_right);

void boss_boundary_top::describe(kind<boss_boundary_top>& k) { k.area(tile_size, tile_size); }
QUORBEL_OBJECT(boss_boundary_top);

void boss_boundary_bottom::describe(kind<boss_boundary_bottom>& k) { k.area(tile_size, tile_size); }
QUORBEL_OBJECT(boss_boundary_bottom);

// With the right marker at 640 and a breadth of 96, right is 544. A missing left marker counts as
// one at x 0, so the span still starts a tile in; a missing right one counts as standing at the
// room's width.
arena_span arena_between_markers(const world& w, double breadth) {
  const auto* left = w.first<boss_boundary_left>();
  const auto* right = w.first<boss_boundary_right>();
  return {.left = (left != nullptr ? left->x : 0) + tile_size,
          .right = (right != nullptr ? right->x : w.room().width) - breadth};
}

}  // namespace quorbel
