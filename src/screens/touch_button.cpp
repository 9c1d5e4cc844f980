/*
 * Shows a picture that answers to a finger. Whether it is visible is set at creation from the
 * mobile flag, and both touch tests depend on it.
 */
#include "screens/touch_button.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "screens/menu_input.h"

namespace quorbel {

void touch_button::create(world& w) { visible = globals(w).mobile; }

void touch_button::draw(const world& /*w*/, canvas& c) const {
  // Hiding concerns the drawing alone: take_tap and held still answer meanwhile.
  if (!timers.running(hiding)) draw_self(c);
}

bool touch_button::take_tap(const world& w) {
  if (!visible || !touched(w, *this)) return false;
  show_down(true);
  return true;
}

bool touch_button::held(const world& w) const {
  // The touch is measured from the screen's corner, so the corner is added to compare it with
  // bounds in the room.
  return visible && w.input.touch_held(0) &&
         bounds().contains(w.input.touch_position(0) + globals(w).screen().corner());
}

touch_button& add_touch_button(world& w, sprite_id picture, point at, int depth) {
  return w.create<touch_button>(at, depth, [&](touch_button& made) { made.sprite = picture; });
}

QUORBEL_OBJECT(touch_button);

}  // namespace quorbel
