/*
 * Puts a room's theme in the globals, then sets its cloud layers drifting left at a speed looked
 * up from it.
 */
#include "stage/scenery.h"

#include "engine/kind.h"
#include "frame/globals.h"

namespace quorbel {
namespace {

double frames_per_cloud_pixel(theme type) {
  switch (type) {
    case theme::port:
    case theme::meadow: return 3;
    case theme::swamp: return 5.5;
    default: return 9;
  }
}

}  // namespace

void scenery::create(world& w) {
  globals(w).stage_type = type_shown;
  globals(w).alt_pal = alt_pal;
  // Reads the theme back from the globals, so it has to follow the assignment above.
  drift_clouds(w);
}

void drift_clouds(world& w) {
  for (backdrop& layer : w.backdrops) {
    if (layer.tag == "clouds") layer.speed.x = -1 / frames_per_cloud_pixel(globals(w).stage_type);
  }
}

QUORBEL_OBJECT(scenery);

}  // namespace quorbel
