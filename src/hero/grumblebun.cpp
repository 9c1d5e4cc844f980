/*
 * Makes the ridden burger follow his rider: match_rider chooses the picture from the rider's
 * movement and leaves a flag, by which step knows whether to sound the footfalls.
 */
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
    // In the air he counts as standing, whatever the rider's speed, and so shows the idle picture
    // and makes no footfalls.
    walking = rider.on_ground && rider.hspeed != 0;
    if (walking) {
      sprite = rider.shown_right ? "spr_grumblebun_right"_sprite : "spr_grumblebun_left"_sprite;
    } else {
      sprite = standing_picture(rider.shown_right);
    }
  }

  sprite_id standing_picture(bool facing_right) const override {
    return facing_right ? "spr_grumblebun_idle_right"_sprite : "spr_grumblebun_idle_left"_sprite;
  }
  sprite_id fallen_picture() const override { return "spr_grumblebun_dead"_sprite; }

  heavy_steps steps;
  bool walking = false;
};
QUORBEL_OBJECT(grumblebun);

}  // namespace quorbel
