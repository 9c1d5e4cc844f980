/*
 * Puts a sign above an enemy and removes it when the one timer that exclaim() sets runs out.
 */
#include "enemies/exclamation.h"

#include "engine/kind.h"
#include "engine/world.h"
#include "frame/layers.h"

namespace quorbel {

void exclamation::describe(kind<exclamation>& k) { k.sprite("spr_exclamation"_sprite); }

void exclamation::on_timer(world& w, timer_id /*timer*/) { w.remove(*this); }

QUORBEL_OBJECT(exclamation);

void exclaim(world& w, const instance& enemy, bool hero_on_left, double rise, double frames) {
  auto& sign = w.create<exclamation>({enemy.centre().x, enemy.y - rise}, layers::effects);
  // The sign is made at the enemy's centre line and then moved back by half its own width, which
  // is known only once it exists.
  sign.x -= sign.width() / 2;
  if (hero_on_left) sign.sprite = "spr_exclamation_right"_sprite;
  sign.timers.set(exclamation::end_timer, frames);
}

}  // namespace quorbel
