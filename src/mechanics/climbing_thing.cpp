/*
 * Picks the picture of each cell from its neighbours and the stage's theme. This waits for
 * room_started(), because a cell can only tell whether it is an end once the others are in place.
 */
#include "mechanics/climbing_thing.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "mechanics/depths.h"

namespace quorbel {
namespace {

struct bar_set {
  sprite_id middle;
  sprite_id left_end;
  sprite_id right_end;
};

constexpr bar_set wooden_bars{"spr_climbing_thing"_sprite, "spr_climbing_thing_left"_sprite,
                              "spr_climbing_thing_right"_sprite};
constexpr bar_set steel_bars{"spr_climbing_thing_space"_sprite,
                             "spr_climbing_thing_space_left"_sprite,
                             "spr_climbing_thing_space_right"_sprite};

bool cell_stands_at(const world& w, point corner) {
  for (const climbing_thing& cell : w.all<climbing_thing>()) {
    // An exact match: a neighbour that is even a pixel off the grid does not count, and the row
    // shows an end there.
    if (cell.position() == corner) return true;
  }
  return false;
}

}  // namespace

void climbing_thing::describe(kind<climbing_thing>& k) {
  k.sprite(wooden_bars.middle).depth(behind_hero).setting("hide", &climbing_thing::hide);
}

void climbing_thing::room_started(world& w) {
  const theme place = globals(w).stage_type;
  const bar_set& bars = place == theme::port || place == theme::sewer ? steel_bars : wooden_bars;
  visible = !hide;
  sprite = bars.middle;
  if (!cell_stands_at(w, {x - tile_size, y})) sprite = bars.left_end;
  // The later test wins, so a cell with no neighbour on either side shows the right end.
  if (!cell_stands_at(w, {x + tile_size, y})) sprite = bars.right_end;
}

QUORBEL_OBJECT(climbing_thing);

}  // namespace quorbel
