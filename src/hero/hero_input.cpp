// Keyboard, pad and touch become left, right, jump pressed and jump released.

#include "frame/globals.h"
#include "hero/pibbet.h"
#include "stage/control_hints.h"

namespace quorbel {
namespace {

constexpr double stick_threshold = 0.4;
constexpr double split_without_pad = 200;

// The view's left half steers, divided at `split`, and its right half jumps. While he is buried
// the whole view jumps.
hero_input read_touches(const world& w, const pibbet& hero, double split) {
  // With a width of 640 and a split of 200, a finger at 150 steers left, one at 250 steers right
  // and one at 400 jumps. While he is buried, a tap at 150 jumps too.
  const double middle = globals(w).screen_width / 2.0;
  hero_input touch;
  for (int finger = 0; finger < max_touches; ++finger) {
    const double at = w.input.touch_position(finger).x;
    if (w.input.touch_held(finger) && hero.has_entered && at < middle) {
      (at > split ? touch.right_touch_is_down : touch.left_touch_is_down) = true;
    }
    if (at > middle || hero.buried()) {
      // Fingers add to one another, so a later idle one does not erase an earlier press. A rider
      // gets no press from a touch, but releases still pass.
      touch.jump_pressed |= w.input.touch_began(finger) && !hero.riding;
      touch.jump_released |= w.input.touch_ended(finger);
    }
  }
  return touch;
}

}  // namespace

void pibbet::read_input(const world& w) {
  const game_globals& game = globals(w);
  const input_edges& in = w.input;
  const int pad = game.playing_index;

  hero_input touch;
  // Elsewhere the touch state stays all false and adds nothing to the merge below.
  if (game.mobile) {
    const direction_hint_pad* hint = w.get(direction_hint);
    touch = read_touches(w, *this, hint != nullptr ? hint->split_x() : split_without_pad);
  }

  const double stick = in.stick(pad).x;
  const bool right = stick > stick_threshold || in.held(pad, pad_button::right) ||
                     in.held(key::right) || in.held(key::d) || touch.right_touch_is_down;
  const bool left = stick < -stick_threshold || in.held(pad, pad_button::left) ||
                    in.held(key::left) || in.held(key::a) || touch.left_touch_is_down;
  // Despite their names, these fields hold the direction merged from stick, pad, keys and touch.
  // Right wins when both are down, which keeps the promise that the two are never set together.
  input.right_touch_is_down = right;
  input.left_touch_is_down = left && !right;

  const pad_button button =
      game.console_mode == platform_family::nintendo_switch ? pad_button::face2 : pad_button::face1;
  input.jump_pressed = in.pressed(pad, button) || in.pressed(key::space) || touch.jump_pressed;
  input.jump_released = in.released(pad, button) || in.released(key::space) || touch.jump_released;
}

void pibbet::place_direction_pad(world& w) {
  // Shows the merged direction, so keys and stick move the pad's picture as well; read_input has
  // to run first for it to be this frame's.
  if (direction_hint_pad* hint = w.get(direction_hint)) hint->show(w, input.direction());
}

}  // namespace quorbel
