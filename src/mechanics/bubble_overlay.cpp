/*
 * Bursts the hero's bubble on contact with obstacles, or when an upper corner meets something
 * solid. Each path ends in burst(), which asks the hero to pop it and removes nothing itself.
 */
#include "mechanics/bubble_overlay.h"

#include "engine/kind.h"
#include "engine/world.h"
#include "mechanics/crates.h"
#include "mechanics/danger_doors.h"
#include "mechanics/flipper.h"
#include "mechanics/spring.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

void burst(world& w) {
  for (hero_body& hero : w.all<hero_body>()) hero.pop_hero_bubble(w);
}

}  // namespace

void bubble_overlay::describe(kind<bubble_overlay>& k) {
  k.sprite("spr_bubble_overlay"_sprite);
  k.contact(&bubble_overlay::touch<crates>).contact(&bubble_overlay::touch<danger_doors>);
  k.contact(&bubble_overlay::touch<flippers>).contact(&bubble_overlay::touch<springs>);
  k.contact(&bubble_overlay::touch_wall);
}

template <class Obstacle>
void bubble_overlay::touch(world& w, Obstacle& /*obstacle*/) {
  burst(w);
}

void bubble_overlay::touch_wall(world& w, walls& wall) {
  // A passable wall lets the bubble through whole.
  if (!wall.passable()) burst(w);
}

void bubble_overlay::step(world& w) {
  const box edges = bounds();
  // Polled every step, beside the contacts; the lower corners are not looked at.
  if (w.solid_at(edges.right, edges.top - 1) || w.solid_at(edges.left, edges.top)) burst(w);
}

QUORBEL_OBJECT(bubble_overlay);

}  // namespace quorbel
