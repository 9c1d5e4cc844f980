/*
 * Keeps the input of two successive frames side by side and answers what changed between them.
 * advance() shifts the current state back and stores the new one, so it has to run once a frame,
 * before the queries that compare the two.
 */
#include "engine/input.h"

namespace quorbel {
namespace {

// A finger that lifts further than this from where it came down was dragging.
constexpr double tap_reach = 24;

// A pad number outside 0 to 11 gets one shared default state: unconnected, no buttons, stick at
// rest.
const pad_state& pad_of(const input_state& state, int pad) {
  static constexpr pad_state absent;
  return pad >= 0 && pad < max_pads ? state.pads[pad] : absent;
}

}  // namespace

void input_edges::advance(const input_state& next) {
  before_ = now_;
  now_ = next;
  for (int finger = 0; finger < max_touches; ++finger) {
    if (touch_began(finger)) starts_[finger] = touch_position(finger);
    // A lifted finger keeps the last position it had while down, whatever the new state says, so
    // tap() measures to that point.
    if (touch_ended(finger)) now_.touches[finger].position = before_.touches[finger].position;
  }
}

bool input_edges::connected(int pad) const { return pad_of(now_, pad).connected; }

bool input_edges::held(int pad, pad_button button) const {
  return pad_of(now_, pad).buttons.has(button);
}

bool input_edges::pressed(int pad, pad_button button) const {
  return held(pad, button) && !pad_of(before_, pad).buttons.has(button);
}

bool input_edges::released(int pad, pad_button button) const {
  return !held(pad, button) && pad_of(before_, pad).buttons.has(button);
}

bool input_edges::any_button_held(int pad) const { return pad_of(now_, pad).buttons.bits != 0; }

bool input_edges::any_button_pressed(int pad) const {
  // Bits set now but not before: 0110 after 0010 leaves 0100, a new press although another button
  // stays down.
  return (pad_of(now_, pad).buttons.bits & ~pad_of(before_, pad).buttons.bits) != 0;
}

point input_edges::stick(int pad) const { return pad_of(now_, pad).stick; }

bool input_edges::touch_began(int finger) const {
  return touch_held(finger) && !before_.touches.at(finger).down;
}

bool input_edges::touch_ended(int finger) const {
  return !touch_held(finger) && before_.touches.at(finger).down;
}

std::optional<point> input_edges::touch_press() const {
  for (int finger = 0; finger < max_touches; ++finger) {
    if (touch_began(finger)) return touch_position(finger);
  }
  return std::nullopt;
}

std::optional<point> input_edges::tap() const {
  for (int finger = 0; finger < max_touches; ++finger) {
    const point at = touch_position(finger);
    // Lifting 20 right of and 10 below the start is about 22.4 pixels, a tap; 20 and 15 make 25, a
    // drag.
    if (touch_ended(finger) && length_of(at - touch_start(finger)) <= tap_reach) return at;
  }
  return std::nullopt;
}

}  // namespace quorbel
