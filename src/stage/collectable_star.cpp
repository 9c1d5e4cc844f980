/*
 * Hovers in place until the hero touches it, then marks the star on him, not in the saved list,
 * and goes out with a flash, a sound and a burst of puffs. A star already on that list is removed
 * at creation.
 */
#include <algorithm>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/stage_number.h"
#include "stage/effects.h"
#include "stage/feedback.h"
#include "stage/hero_body.h"
#include "stage/hovering.h"
#include "stage/puff.h"

namespace quorbel {

// The stage's star, which counts once the hero has carried it to the goal.
struct collectable_star : hovering<collectable_star> {
  static constexpr double burst_reach = 32;

  static void describe(kind<collectable_star>& k) {
    k.sprite("spr_collectable_star"_sprite).contact(&collectable_star::touch);
  }

  void create(world& w) override {
    const game_globals& g = globals(w);
    const bool won_before = std::ranges::count(g.progress->stars_list, stage_number(w)) != 0;
    // Timed play keeps the star even if it was won before. The return comes ahead of
    // hovering::create, so a removed star never starts to hover.
    if (won_before && !g.timer_mode) return w.remove(*this);
    hovering::create(w);
  }

  void touch(world& w, hero_body& hero) {
    if (globals(w).gameover || hero.exiting) return;
    hero.star_collected = true;
    play_rumble(w, rumble::star);
    play_sound(w, "snd_star_get"_sound);
    w.create<white_flash>(position(), layers::front_top);
    puff_burst(w, centre(), burst_reach, {"spr_puff_star"_sprite});
    w.remove(*this);
  }
};

QUORBEL_OBJECT(collectable_star);

}  // namespace quorbel
