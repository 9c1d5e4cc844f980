/*
 * Lets a finger slide the direction pad's handle along the bottom of the pause menu. The first
 * touch changes the sprite and starts a short timer; when that runs out, drag mode begins and the
 * finger's movement is written to the globals as the pad's new place. Press and drag are followed
 * separately, so a finger may land before drag mode starts and begin to move the handle once it
 * has.
 */
#include "screens/adjust_controls.h"

#include <algorithm>

#include "engine/kind.h"
#include "frame/globals.h"
#include "screens/menu_input.h"

namespace quorbel {
namespace {

enum : timer_id { drag_timer };

// The wait between the first press and drag mode, so that a brief touch does not shift the pad.
constexpr int frames_to_drag_mode = 6;

// The look of the handle on one class of screen, and its height above the bottom of the view.
struct handle_form {
  double above_bottom;
  sprite_id plain;
  sprite_id down;
  sprite_id sliding;
};

constexpr handle_form phone_form{178, "spr_adjust_controls"_sprite,
                                 "spr_adjust_controls_down"_sprite,
                                 "spr_adjust_controls_slide"_sprite};
constexpr handle_form tablet_form{116, "spr_adjust_controls_sm"_sprite,
                                  "spr_adjust_controls_down_sm"_sprite,
                                  "spr_adjust_controls_slide_sm"_sprite};

const handle_form& form_for(const world& w) { return globals(w).tablet ? tablet_form : phone_form; }

}  // namespace

void adjust_controls::create(world& w) {
  const game_globals& g = globals(w);
  sprite = form_for(w).plain;
  visible = g.direction_hint;
  place({g.camerax + g.custom_direction_hint_pos, g.screen().bottom() - form_for(w).above_bottom});
}

void adjust_controls::on_timer(world& w, timer_id /*timer*/) {
  drag_mode_ = true;
  sprite = form_for(w).sliding;
}

void adjust_controls::step(world& w) {
  visible = globals(w).direction_hint;
  if (!visible) return;
  // Taken once in the handle's life: button_pressed_ is not cleared, and drag mode stays on once
  // the timer has set it.
  if (!button_pressed_ && touched(w, *this)) {
    button_pressed_ = true;
    sprite = form_for(w).down;
    click(w);
    timers.set(drag_timer, frames_to_drag_mode);
  }
  follow_fingers(w);
}

// A drag belongs to the finger that came down on the handle, wherever it then goes.
void adjust_controls::follow_fingers(world& w) {
  for (int finger = 0; finger < max_touches; ++finger) {
    const point at = w.input.touch_position(finger);
    // Touches are measured from the view's corner and bounds() in the room, hence the corner is
    // added. A second finger that lands on the handle takes the drag over.
    if (w.input.touch_began(finger) && bounds().contains(at + globals(w).screen().corner())) {
      dragging_finger_ = finger;
    }
    if (dragging_finger_ != finger) continue;
    if (!w.input.touch_held(finger)) {
      // A finger still resting exactly where it landed does not move the handle, so holding it
      // down leaves the pad in place.
      dragging_finger_.reset();
    } else if (drag_mode_ && at != w.input.touch_start(finger)) {
      slide_to(w, at.x);
    }
  }
}

// The pad must stay inside the left half of the screen, which is the half that steers.
void adjust_controls::slide_to(world& w, double from_left) {
  game_globals& g = globals(w);
  g.custom_direction_hint = true;
  // With a screen 960 wide and a handle 160 wide the range is 0 to 320, so a finger at 400 gives
  // 320. The outer max wins if the handle is wider than half the screen, and gives 0.
  g.custom_direction_hint_pos = std::max(0.0, std::min(from_left, g.screen_width / 2.0 - width()));
  x = g.camerax + g.custom_direction_hint_pos;
}

QUORBEL_OBJECT(adjust_controls);

}  // namespace quorbel
