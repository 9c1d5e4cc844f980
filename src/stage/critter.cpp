/*
 * Lets small animals notice the hero and choose a way to flee, and makes the splash of something
 * that meets water.
 */
#include "stage/critter.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "stage/habitat.h"
#include "stage/hero_body.h"
#include "stage/puff.h"

namespace quorbel {

const hero_body* critter::hero_within(const world& w, double distance) const {
  const auto* hero = w.first<hero_body>();
  // The null test has to come first, since the gap is measured to the hero himself.
  return hero != nullptr && gap_to(*hero) < distance && !habitat_of(w).tame ? hero : nullptr;
}

// A hero at the very same x counts as being on the left, so the way out is to the right.
double critter::away_from(const hero_body& hero) const { return hero.x > x ? -1 : 1; }

QUORBEL_OBJECT(critter);

void splash_water(world& w, const instance& source) {
  const sprite_id drops =
      globals(w).alt_pal ? "spr_puff_splash_alt"_sprite : "spr_puff_splash"_sprite;
  puff_splash(w, {source.x + 1, source.bounds().bottom - puff::half_size}, 16, {drops});
}

}  // namespace quorbel
