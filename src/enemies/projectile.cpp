/*
 * Ends projectiles in one of two ways: silently once lost outside the room, or with a burst that
 * subclasses can restyle through show_burst().
 */
#include "enemies/projectile.h"

#include "frame/sounds.h"
#include "stage/puff.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr double crumb_reach = 16;

}  // namespace

void projectile::end_step(world& w) {
  if (lost_outside_room(w, *this, /*falls=*/true)) w.remove(*this);
}

void projectile::burst_projectile(world& w) {
  if (removed()) return;
  // Shown before removal, while the projectile is still in the world.
  show_burst(w);
  w.remove(*this);
}

void projectile::show_burst(world& w) const {
  scatter_crumbs(w, *this);
  play_sound_if_on_screen(w, *this, "snd_splat"_sound);
}

QUORBEL_OBJECT(projectile);

void scatter_crumbs(world& w, const instance& thing, sprite_id puffs) {
  puff_burst(w, thing.centre(), crumb_reach, {puffs});
}

}  // namespace quorbel
