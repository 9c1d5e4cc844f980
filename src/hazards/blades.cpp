/*
 * Sets up blades that hang on an arm, travel a path or stay put, with the saw and the spiked ball
 * differing only in looks.
 */
#include "hazards/blades.h"

#include "frame/globals.h"

namespace quorbel {

void blades::describe(kind<blades>& k) {
  k.sits(anchor::centre).setting("rotator_object", &blades::rotator_object);
  path_settings(k);
  remote_settings(k);
}

void blades::create(world& w) {
  // A hung blade, or one with neither `set_path` nor `rc`, must lose its path before the base's
  // create() runs.
  if (!takes_path()) path_string = {};
  travelling::create(w);
}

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
