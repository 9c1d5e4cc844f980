/*
 * Keeps the barrels of the fight coming: a generator's timer drops a marked big_crate, and the
 * destroyer takes away one that reaches it and has the head call the next.
 */
#include "bosses/boss14_arena.h"

#include "bosses/boss14.h"
#include "frame/units.h"
#include "mechanics/crates.h"

namespace quorbel {

void boss14_crate_generator::describe(kind<boss14_crate_generator>& k) {
  k.area(2 * tile_size, 2 * tile_size).sits(anchor::corner);
  k.setting("left", &boss14_crate_generator::left);
}

void boss14_crate_generator::on_timer(world& w, timer_id /*timer*/) {
  // barrel_in_play looks for this mark, so a crate without it never counts.
  w.create<big_crate>(position(), depth, [](big_crate& barrel) { barrel.boss14_barrel = true; });
}

QUORBEL_OBJECT(boss14_crate_generator);

void boss14_crate_destroy::describe(kind<boss14_crate_destroy>& k) {
  k.area(tile_size, tile_size).sits(anchor::run).contact(&boss14_crate_destroy::touch_crate);
}

void boss14_crate_destroy::touch_crate(world& w, big_crate& barrel) {
  // A barrel that is already gone must not call another.
  if (barrel.removed()) return;
  w.remove(barrel);
  if (boss14* head = w.first<boss14>()) head->call_next_barrel(w);
}

QUORBEL_OBJECT(boss14_crate_destroy);

bool barrel_in_play(const world& w, const big_crate* spent) {
  for (const big_crate& each : w.all<big_crate>()) {
    if (each.boss14_barrel && &each != spent && !each.removed()) return true;
  }
  // A drop still being timed counts as well.
  for (const boss14_crate_generator& each : w.all<boss14_crate_generator>()) {
    if (each.dropping()) return true;
  }
  return false;
}

}  // namespace quorbel
