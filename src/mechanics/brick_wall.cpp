/*
 * Swaps a brick tile for puffs and three loose bricks, and gives the unseen wall in front of it a
 * tile-sized area.
 */
#include "mechanics/brick_wall.h"

#include "engine/kind.h"
#include "engine/world.h"
#include "mechanics/debris.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr double puff_reach = 32;
constexpr double half_brick = 16;

}  // namespace

void brick_wall::describe(kind<brick_wall>& k) { k.sprite("spr_brick_wall"_sprite); }

void brick_wall::burst_brick_wall(world& w) {
  puff_burst(w, centre(), puff_reach, {});
  w.create<brick_wall_brick>(position(), depth);
  // The whole brick takes the upper row; the two halves lie side by side 16 below it.
  for (const double across : {0.0, half_brick}) {
    auto& half = w.create<brick_wall_brick>({x + across, y + half_brick}, depth);
    half.sprite = "spr_brick_wall_brick_b"_sprite;
  }
  w.remove(*this);
}

QUORBEL_OBJECT(brick_wall);

void brick_wall_mask::describe(kind<brick_wall_mask>& k) { k.area(tile_size, tile_size); }
QUORBEL_OBJECT(brick_wall_mask);

}  // namespace quorbel
