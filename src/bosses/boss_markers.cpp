#include "bosses/boss_markers.h"

#include "frame/units.h"

namespace quorbel {

void boss_boundary_left::describe(kind<boss_boundary_left>& k) { k.area(tile_size, tile_size); }
QUORBEL_OBJECT(boss_boundary_left);

void boss_boundary_right::describe(kind<boss_boundary_right>& k) { k.area(tile_size, tile_size); }
QUORBEL_OBJECT(boss_boundary_right);

}  // namespace quorbel
