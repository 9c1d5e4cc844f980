/*
 * Registers the family types and `hero_body`, whose definitions are all in headers, once each in a
 * single source file.
 */
#include "stage/families.h"

#include "engine/kind.h"
#include "stage/hero_body.h"

namespace quorbel {

QUORBEL_OBJECT(hazards);
QUORBEL_OBJECT(walls);
QUORBEL_OBJECT(platforms);
QUORBEL_OBJECT(liquids);
QUORBEL_OBJECT(hurtboxes);
QUORBEL_OBJECT(dead_bosses);
QUORBEL_OBJECT(cameras);
QUORBEL_OBJECT(launch_pads);
QUORBEL_OBJECT(hero_body);

}  // namespace quorbel
