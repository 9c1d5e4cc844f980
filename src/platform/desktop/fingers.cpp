/*
 * Gathers mouse and touch events into slots, each with a position in view coordinates and a held
 * state. The mouse shares slot 0 with the first finger. `handle` takes events as they arrive;
 * `fill` then hands the state to one step, emptying the wheel count and moving the latch on.
 */
#include "platform/desktop/fingers.h"

#include <algorithm>
#include <utility>

namespace quorbel {

// SDL echoes a finger as the mouse. Only the real thing counts.
void fingers::handle(const SDL_Event& event, const view_placement& view) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      positions_[0] = view.to_view({1.0 * event.motion.x, 1.0 * event.motion.y});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      positions_[0] = view.to_view({1.0 * event.button.x, 1.0 * event.button.y});
      down_.report(0, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL: wheel_ += event.wheel.y; break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handle_finger(event.tfinger, view); break;
    default: break;
  }
}

void fingers::handle_finger(const SDL_TouchFingerEvent& event, const view_placement& view) {
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

  // A press looks for an empty owner and so gets the first free slot; a move or release looks for
  // its own finger. A finger that found no slot is ignored until it is lifted.
  std::optional<SDL_FingerID> wanted;
  if (event.type != SDL_FINGERDOWN) wanted = event.fingerId;
  auto* const owner = std::ranges::find(owners_, wanted);
  if (owner == owners_.end()) return;

  const int finger = static_cast<int>(owner - owners_.begin());
  const bool down = event.type != SDL_FINGERUP;
  *owner = down ? std::optional(event.fingerId) : std::nullopt;
  // SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide is 400.
  positions_[finger] = view.to_view({event.x * view.window_size.x, event.y * view.window_size.y});
  down_.report(finger, down);
}

void fingers::fill(input_state& held) {
  held.wheel = std::exchange(wheel_, 0);
  const button_set<int> down = down_.next_frame();
  for (int finger = 0; finger < max_touches; ++finger) {
    held.touches[finger] = {down.has(finger), positions_[finger]};
  }
}

}  // namespace quorbel
