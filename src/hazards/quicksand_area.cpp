/*
 * Draws a pool of tiles and lays a separate deadly object over all but its top layer, sized once
 * on creation.
 */
#include "hazards/quicksand_area.h"

#include "engine/kind.h"
#include "engine/world.h"
#include "frame/layers.h"
#include "hazards/tiled.h"

namespace quorbel {

struct quicksand_area_hurt : object<quicksand_area_hurt, hazards> {
  // Gives a sinking hero over a second to jump out.
  static constexpr int safe_depth = 36;
};
QUORBEL_OBJECT(quicksand_area_hurt);

void quicksand_area::describe(kind<quicksand_area>& k) {
  k.sprite("spr_quicksand"_sprite).sits(anchor::run).depth(layers::ground + 1);
}

void quicksand_area::create(world& w) {
  // Mask edges are inclusive: a pool of 96 by 128 pixels gets {0, 36, 95, 127}.
  w.create<quicksand_area_hurt>(position(), depth).mask = {
      0, quicksand_area_hurt::safe_depth, bounds().width() - 1, bounds().height() - 1};
}

void quicksand_area::draw(const world& /*w*/, canvas& c) const { draw_tiled(c, *this); }

QUORBEL_OBJECT(quicksand_area);

}  // namespace quorbel
