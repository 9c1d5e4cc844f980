#include "mechanics/cued_movers.h"
#include "mechanics/switch_blocks.h"
#include "stage/feedback.h"
#include "stage/hero_body.h"

namespace quorbel {

// The one that he should not have trodden on: it lets the water rise, and opens the button blocks
// of channel 0. It never comes up again.
struct big_button : object<big_button> {
  static constexpr double feeling_height = 16;
  static constexpr double shake = 1.8;

  static void describe(kind<big_button>& k) {
    k.sprite("spr_big_button"_sprite).sits(anchor::floor);
  }

  void step(world& w) override {
    if (!pressed_ && w.overlaps<hero_body>(*this, 0, bounds().top - feeling_height - y)) press(w);
  }

 private:
  void press(world& w) {
    pressed_ = true;
    play("spr_big_button_down"_sprite);
    play_sound(w, "snd_click"_sound);
    rumble_from(w, *this, sided_rumble::big_thud);
    shake_camera(w, shake);
    start_paths(w, flood_movers);
    open_button_blocks(w, 0);
  }

  bool pressed_ = false;
};
QUORBEL_OBJECT(big_button);

}  // namespace quorbel
