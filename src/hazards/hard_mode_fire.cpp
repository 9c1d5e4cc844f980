#include "engine/kind.h"
#include "frame/globals.h"
#include "stage/families.h"

namespace quorbel {

// A small still fire that burns only in hard mode.
struct hard_mode_fire : object<hard_mode_fire, hazards> {
  static void describe(kind<hard_mode_fire>& k) { k.sprite("spr_hard_mode_fire"_sprite); }

  void create(world& w) override {
    if (!globals(w).hard_mode) w.remove(*this);
  }
};
QUORBEL_OBJECT(hard_mode_fire);

}  // namespace quorbel
