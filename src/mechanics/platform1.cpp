/*
 * Draws a ledge of any length from one object, whose xscale is its length in tiles. An end gets
 * its finished edge only where no solid adjoins it.
 */
#include "mechanics/platform1.h"

#include "engine/kind.h"
#include "engine/world.h"
#include "stage/themed.h"

namespace quorbel {
namespace {

constexpr int thickness = 16;

// The frames of a ledge's sprite: 0 is a middle piece, and these add up.
constexpr int left_end = 1;
constexpr int right_end = 2;

}  // namespace

void platform1::describe(kind<platform1>& k) { k.area(tile_size, thickness).sits(anchor::run); }

void platform1::create(world& w) { sprite = themed_sprite(w, "spr_ledge_"); }

void platform1::draw(const world& w, canvas& c) const {
  const int length = round_nearest(xscale);
  const bool open_left = !w.solid_at(x - 1, y);
  const bool open_right = !w.solid_at(x + width(), y);
  for (int i = 0; i < length; ++i) {
    // A single tile open on both sides gets 1 + 2 = 3. In a ledge of three open tiles the pieces
    // are 1, 0 and 2.
    const int piece =
        (i == 0 && open_left ? left_end : 0) + (i == length - 1 && open_right ? right_end : 0);
    c.sprite(sprite, piece, {x + i * tile_size, y});
  }
}

QUORBEL_OBJECT(platform1);
QUORBEL_OBJECT(platform1_left);
QUORBEL_OBJECT(platform1_right);

}  // namespace quorbel
