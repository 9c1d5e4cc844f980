/*
 * Shows the tutorial's signs, dark at first under a sheet of glass. Each sign builds its sprite's
 * name from its number, the player's device and whether it is lit, and does so every step, so it
 * follows a change of device during play. `light_help_signs` starts the glass's last animation and
 * sets `lit`, which the signs pick up at their next step.
 */
#include "stage/help_sign.h"

#include <string>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"

namespace quorbel {

// The dark glass over a sign, which flickers away.
struct help_sign_overlay : object<help_sign_overlay> {
  static constexpr sprite_id turning_on = "spr_help_sign_overlay_turn_on"_sprite;

  static void describe(kind<help_sign_overlay>& k) { k.sprite("spr_help_sign_overlay"_sprite); }

  void step(world& w) override {
    // The sprite is checked as well, because the unlit glass also reaches a last frame and has to
    // stay.
    if (sprite == turning_on && on_last_frame()) w.remove(*this);
  }
};

// Shows a move, and the control for it on the device in the player's hands.
struct help_signs : object<help_signs> {
  static constexpr int running_sign = 1;

  static void describe(kind<help_signs>& k) {
    k.sprite("spr_help_sign_1_off"_sprite).sits(anchor::floor).depth(layers::back_instances);
  }

  virtual int number() const = 0;

  void create(world& w) override {
    w.create<help_sign_overlay>(position(), depth - 1);
    // Gives the sign its proper sprite at once, in place of the default from `describe`.
    step(w);
  }

  void step(world& w) override {
    // Sign 2, unlit, with a pad on Windows, becomes "spr_help_sign_2_xb_off".
    sprite = sprite_named("spr_help_sign_" + std::to_string(number()) + device_suffix(globals(w)) +
                          (lit ? "" : "_off"));
  }

  std::string device_suffix(const game_globals& g) const {
    const bool desktop = g.console_mode == platform_family::windows;
    // The order matters: touch comes before all else, and the keyboard before the running sign's
    // shortcut, since that sign does have a keyboard version.
    if (g.mobile) return "_mob";
    if (desktop && g.keyboard_mode) return "_keyboard";
    if (number() == running_sign) return "";  // every pad runs alike
    if (desktop || g.console_mode == platform_family::xbox_one) return "_xb";
    return g.console_mode == platform_family::playstation ? "_ps" : "";
  }

  bool lit = false;
};

struct help_sign_1 : object<help_sign_1, help_signs> {
  int number() const override { return running_sign; }
};

struct help_sign_2 : object<help_sign_2, help_signs> {
  int number() const override { return 2; }
};

struct help_sign_3 : object<help_sign_3, help_signs> {
  int number() const override { return 3; }
};

void light_help_signs(world& w) {
  for (help_sign_overlay& glass : w.all<help_sign_overlay>()) {
    glass.play(help_sign_overlay::turning_on);
  }
  for (help_signs& each : w.all<help_signs>()) each.lit = true;
}

QUORBEL_OBJECT(help_sign_overlay);
QUORBEL_OBJECT(help_signs);
QUORBEL_OBJECT(help_sign_1);
QUORBEL_OBJECT(help_sign_2);
QUORBEL_OBJECT(help_sign_3);

}  // namespace quorbel
