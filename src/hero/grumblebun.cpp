#include "engine/kind.h"
#include "hero/heavy_steps.h"
#include "hero/mount.h"
#include "hero/pibbet.h"

namespace quorbel {

// The burger as a mount.
struct grumblebun : object<grumblebun, mount> {
  static void describe(kind<grumblebun>& k) { k.sprite("spr_grumblebun_idle_left"_sprite); }

  void step(world& w) override {
    if (walking) steps.keep_pace(w, *this);
  }

  void match_rider(const pibbet& rider) override {
    walking = rider.on_ground && rider.hspeed != 0;
    if (rider.shown_right) {
      sprite = walking ? "spr_grumblebun_right"_sprite : "spr_grumblebun_idle_right"_sprite;
    } else {
      sprite = walking ? "spr_grumblebun_left"_sprite : "spr_grumblebun_idle_left"_sprite;
    }
  }

  heavy_steps steps;
  bool walking = false;
};
QUORBEL_OBJECT(grumblebun);

}  // namespace quorbel
