/*
 * Supplies a charger with its pictures and its contacts: a huge fake crate or falling block knocks
 * it out, and springs throw it up. The charging itself is left to the base class, which looks()
 * and hangs_in_air() serve.
 */
#include "enemies/sick_sundae.h"

#include "frame/globals.h"
#include "hazards/falling_blocks.h"
#include "mechanics/fake_crates.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr charger_looks sundae_looks{
    .idle = {"spr_sundae_idle_left"_sprite, "spr_sundae_idle_right"_sprite},
    .wandering = {"spr_sundae_left_wander"_sprite, "spr_sundae_right_wander"_sprite},
    .running = {"spr_sundae_left"_sprite, "spr_sundae_right"_sprite},
    .knocked_out = {"spr_sundae_dead_left"_sprite, "spr_sundae_dead_right"_sprite},
};

}  // namespace

void sick_sundae::describe(kind<sick_sundae>& k) {
  k.sprite(sundae_looks.idle.left).setting("range", &sick_sundae::range, 0, 960);
  k.contact(&sick_sundae::kill_sick_sundae<huge_fake_crate>);
  k.contact(&sick_sundae::kill_sick_sundae<falling_blocks>);
  k.contact(&sick_sundae::touch_spring).contact(&sick_sundae::touch_big_spring);
}

const charger_looks& sick_sundae::looks() const { return sundae_looks; }

bool sick_sundae::hangs_in_air(const world& w) const {
  // Hovers only while waiting, and only under the day's quirk.
  return wait && today_has(w, quirk::hovering_sundae);
}

void sick_sundae::touch_spring(world& w, spring& launcher) {
  if (!dead) launcher.throw_up(w, *this);
}

// Unlike the small spring, this one throws her even when knocked out, but only from on screen.
void sick_sundae::touch_big_spring(world& w, big_spring& launcher) {
  if (on_screen(w, launcher)) launcher.throw_up(w, *this);
}

QUORBEL_OBJECT(sick_sundae);

}  // namespace quorbel
