#include "frame/globals.h"
#include "mechanics/path_mover.h"
#include "mechanics/rotator_rider.h"
#include "stage/families.h"

namespace quorbel {

// The saw and the spiked ball: each hangs on a hub's arm, follows a path or stays where it is.
struct blades : travelling<blades, hazards>, rotator_rider {
  blades() { set_path = false; }

  static void describe(kind<blades>& k) {
    k.sits(anchor::centre).setting("rotator_object", &blades::rotator_object);
    path_settings(k);
    remote_settings(k);
  }

  void create(world& w) override {
    if (rotator_object || !(set_path || rc)) path_string = {};
    travelling::create(w);
  }

  void step(world& /*w*/) override { ride(*this); }

  bool rotator_object = true;  // it waits to be hung, and takes no path
};
QUORBEL_OBJECT(blades);

struct saw : object<saw, blades> {
  static void describe(kind<saw>& k) { k.sprite("spr_saw"_sprite); }

  void create(world& w) override {
    blades::create(w);
    if (globals(w).stage_type == theme::meadow) sprite = "spr_saw_dark"_sprite;
  }
};
QUORBEL_OBJECT(saw);

struct spiked_ball : object<spiked_ball, blades> {
  static void describe(kind<spiked_ball>& k) { k.sprite("spr_spiked_ball"_sprite); }
};
QUORBEL_OBJECT(spiked_ball);

}  // namespace quorbel
