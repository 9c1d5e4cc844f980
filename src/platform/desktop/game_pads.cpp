/*
 * Merges the controllers that SDL reports into one pad. Buttons from all of them go into one
 * shared latch, while the stick is read, and the motors are driven, only on the controller in use.
 * `handle` opens and closes controllers and lets a button press or a firm tilt change which one is
 * in use. `fill` moves the latch on once per step. The first controller to arrive and the last to
 * leave are posted to the answer queue.
 */
#include "platform/desktop/game_pads.h"

#include <algorithm>
#include <cmath>

namespace quorbel {
namespace {

constexpr double deliberate_tilt = 0.5;
constexpr double resting_tilt = 0.15;  // a worn stick never quite comes back to the middle
// SDL stops the motors by itself after this time, about 65 seconds, unless `set` is called again.
constexpr Uint32 longest_rumble_ms = 0xffff;

// SDL's axes run from -32768 to 32767, so the far end would come to slightly less than -1 without
// the floor.
double tilt_of(Sint16 value) { return std::max(-1.0, 1.0 * value / SDL_JOYSTICK_AXIS_MAX); }

Uint16 motor_speed(double strength) {
  return static_cast<Uint16>(std::clamp(strength, 0.0, 1.0) * 0xffff);
}

std::optional<pad_button> button_of(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return pad_button::face1;
    case SDL_CONTROLLER_BUTTON_B: return pad_button::face2;
    case SDL_CONTROLLER_BUTTON_X: return pad_button::face3;
    case SDL_CONTROLLER_BUTTON_Y: return pad_button::face4;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return pad_button::left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return pad_button::right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return pad_button::up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return pad_button::down;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return pad_button::left_shoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return pad_button::right_shoulder;
    case SDL_CONTROLLER_BUTTON_START: return pad_button::start;
    case SDL_CONTROLLER_BUTTON_BACK: return pad_button::select;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return pad_button::left_stick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return pad_button::right_stick;
    default: return std::nullopt;
  }
}

}  // namespace

void game_pads::handle(const SDL_Event& event) {
  switch (event.type) {
    // Here `which` is an index into SDL's list of devices; in the other events it is the instance
    // id that keys `pads_`.
    case SDL_CONTROLLERDEVICEADDED: plug_in(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: unplug(event.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION: handle_axis(event.caxis); break;
    // A press makes its controller the one in use before it is reported; a release leaves that
    // choice alone.
    case SDL_CONTROLLERBUTTONDOWN: take_up(event.cbutton.which); [[fallthrough]];
    case SDL_CONTROLLERBUTTONUP:
      if (const auto known = button_of(event.cbutton.button)) {
        buttons_.report(*known, event.type == SDL_CONTROLLERBUTTONDOWN);
      }
      break;
    default: break;
  }
}

void game_pads::fill(input_state& held) {
  const auto tilt = [&](SDL_GameControllerAxis axis) {
    const double amount = tilt_of(SDL_GameControllerGetAxis(pad_in_use(), axis));
    // Beyond the resting zone the tilt is passed on unscaled: 0.14 gives 0, and 0.16 gives 0.16.
    return std::abs(amount) > resting_tilt ? amount : 0;
  };
  // Taken before the check for pads, so that the latch moves on even in a step with none plugged
  // in.
  const button_set<pad_button> buttons = buttons_.next_frame();
  if (pads_.empty()) return;
  held.pads[0] = {
      true, buttons, {tilt(SDL_CONTROLLER_AXIS_LEFTX), tilt(SDL_CONTROLLER_AXIS_LEFTY)}};
}

void game_pads::set(int pad, double left, double right) {
  if (pad != 0 || pad_in_use() == nullptr) return;
  SDL_GameControllerRumble(pad_in_use(), motor_speed(left), motor_speed(right), longest_rumble_ms);
}

void game_pads::plug_in(int device_index) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
  if (pads_.contains(id)) return;
  SDL_GameController* const opened = SDL_GameControllerOpen(device_index);
  if (opened == nullptr) return;

  if (pads_.empty()) {
    in_use_ = id;
    answers_->post(pad_connected{0});
  }
  pads_[id].reset(opened);
}

// SDL has already reported the release of all that the pad held.
void game_pads::unplug(SDL_JoystickID id) {
  if (pads_.erase(id) == 0) return;
  if (pads_.empty()) {
    answers_->post(pad_lost{0});
  } else if (id == in_use_) {
    // The map is ordered, so the lowest instance id left takes over.
    in_use_ = pads_.begin()->first;
  }
}

void game_pads::take_up(SDL_JoystickID id) {
  if (id == in_use_ || !pads_.contains(id)) return;
  set(0, 0, 0);
  // Only now, after the motors are stopped: `set` reaches whichever controller is in use, and the
  // old one would go on rumbling.
  in_use_ = id;
}

void game_pads::handle_axis(const SDL_ControllerAxisEvent& event) {
  // One threshold serves sticks and triggers alike: a value of 16384 is deliberate, 16383 is not.
  // A trigger past it counts as a held button.
  const bool deliberate = std::abs(tilt_of(event.value)) > deliberate_tilt;
  if (deliberate) take_up(event.which);
  if (event.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
    buttons_.report(pad_button::left_trigger, deliberate);
  } else if (event.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
    buttons_.report(pad_button::right_trigger, deliberate);
  }
}

SDL_GameController* game_pads::pad_in_use() const {
  const auto found = pads_.find(in_use_);
  return found != pads_.end() ? found->second.get() : nullptr;
}

}  // namespace quorbel
