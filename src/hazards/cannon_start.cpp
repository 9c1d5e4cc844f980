#include "engine/world.h"
#include "hazards/wall_cannon.h"
#include "stage/hero_body.h"

namespace quorbel {

// An unseen strip. When the hero rides across it, the sideways cannons that were waiting open fire.
struct cannon_start : object<cannon_start> {
  static void describe(kind<cannon_start>& k) {
    k.area(tile_size, tile_size).contact(&cannon_start::touch);
  }

  void touch(world& w, hero_body& hero) {
    if (!hero.riding) return;
    fire_waiting<cannon_right>(w);
    fire_waiting<cannon_left>(w);
    w.remove(*this);
  }

  template <class Cannon>
  static void fire_waiting(world& w) {
    for (Cannon& cannon : w.all<Cannon>()) {
      if (cannon.wait_for_trigger) cannon.fire_cannon(w);
    }
  }
};
QUORBEL_OBJECT(cannon_start);

}  // namespace quorbel
