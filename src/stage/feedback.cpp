/*
 * Sets the shake on every camera, and picks a rumble's side by comparing x positions. Without a
 * hero, or at equal x, the right side rumbles.
 */
#include "stage/feedback.h"

#include "engine/world.h"
#include "stage/families.h"
#include "stage/hero_body.h"

namespace quorbel {

void shake_camera(world& w, double strength) {
  for (cameras& camera : w.all<cameras>()) camera.shakeValue = strength;
}

void rumble_from(world& w, const instance& source, sided_rumble pattern) {
  const auto* hero = w.first<hero_body>();
  play_rumble(w, pattern, hero != nullptr && hero->x > source.x ? side::left : side::right);
}

}  // namespace quorbel
