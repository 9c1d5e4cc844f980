#include "bosses/boss8.h"
#include "enemies/bouncing_gib.h"
#include "frame/sounds.h"
#include "stage/feedback.h"
#include "stage/stage_rules.h"

namespace quorbel {

void boss8_dead::describe(kind<boss8_dead>& k) { k.sprite("spr_boss8_dead_left"_sprite); }

void boss8_dead::scatter(world& w) {
  scatter_gibs<boss8_gibs>(w, gib_count, position(), gib_spread, depth);
}

QUORBEL_OBJECT(boss8_dead);

void boss8_small_heart::describe(kind<boss8_small_heart>& k) {
  k.sprite("spr_boss8_small_heart"_sprite);
}

// It looks a rise ahead: at the walls' row, and at the tiles over its top corners. Above an open
// sky it goes once it has left the room.
void boss8_small_heart::step(world& w) {
  const box edges = bounds();
  const double ahead = edges.top + round_up(vspeed);
  if (w.overlaps<walls>(*this, 0, vspeed) || w.solid_at(edges.left, ahead) ||
      w.solid_at(edges.right - 1, ahead) || lost_outside_room(w, *this)) {
    w.remove(*this);
  }
}

QUORBEL_OBJECT(boss8_small_heart);

}  // namespace quorbel
