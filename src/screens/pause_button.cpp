#include "engine/kind.h"
#include "frame/globals.h"
#include "screens/menu_input.h"

namespace quorbel {

// How a touch screen pauses a stage. The hero removes it when he reaches the child.
struct pause_button : object<pause_button> {
  enum : timer_id { hiding };

  static constexpr int hidden_frames = 30;
  static constexpr point from_top_right{-56, 12};

  static void describe(kind<pause_button>& k) { k.sprite("spr_pause_button"_sprite); }

  void create(world& /*w*/) override { timers.set(hiding, hidden_frames); }

  void step(world& w) override {
    if (!visible || globals(w).game_paused || !touched(w, *this)) return;
    click(w);
    globals(w).game_paused = true;
  }

  // By now the camera has moved.
  void draw_step(world& w) override {
    place(point{w.view.right(), w.view.y} + from_top_right);
    visible = !timers.running(hiding) && !globals(w).dialog_box_open;
  }
};

QUORBEL_OBJECT(pause_button);

}  // namespace quorbel
