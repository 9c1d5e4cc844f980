#include "mechanics/bubble_overlay.h"

#include "engine/kind.h"
#include "engine/world.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

void burst(world& w) {
  for (hero_body& hero : w.all<hero_body>()) hero.pop_hero_bubble(w);
}

}  // namespace

void bubble_overlay::describe(kind<bubble_overlay>& k) { k.sprite("spr_bubble_overlay"_sprite); }

void bubble_overlay::step(world& w) {
  const box edges = bounds();
  if (w.solid_at(edges.right, edges.top - 1) || w.solid_at(edges.left, edges.top)) burst(w);
}

QUORBEL_OBJECT(bubble_overlay);

}  // namespace quorbel
