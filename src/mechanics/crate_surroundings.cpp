/*
 * Registers the families that crates test against, and gives the stop marker a tile-sized area to
 * be touched by.
 */
#include "mechanics/crate_surroundings.h"

#include "engine/kind.h"

namespace quorbel {

QUORBEL_OBJECT(still_liquids);
QUORBEL_OBJECT(rising_liquids);
QUORBEL_OBJECT(arena_water);
QUORBEL_OBJECT(quicksands);
QUORBEL_OBJECT(firm_platforms);

void crate_stop::describe(kind<crate_stop>& k) { k.area(tile_size, tile_size); }
QUORBEL_OBJECT(crate_stop);

}  // namespace quorbel
