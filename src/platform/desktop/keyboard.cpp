/*
 * Turns SDL's key events into the game's keys and latches them for the next step. `key_of` does
 * the mapping. `handle` first drops repeats and the full-screen shortcut, which the window tests
 * for with the same function.
 */
#include "platform/desktop/keyboard.h"

#include <optional>

namespace quorbel {
namespace {

// Counts on the letters following one another from `key::a`: 2 gives the third letter.
key letter(int from_a) { return static_cast<key>(static_cast<int>(key::a) + from_a); }

// An empty result means that the key is not reported at all, while `other` still counts as a key.
std::optional<key> key_of(const SDL_Keysym& pressed) {
  switch (pressed.sym) {
    case SDLK_LEFT: return key::left;
    case SDLK_RIGHT: return key::right;
    case SDLK_UP: return key::up;
    case SDLK_DOWN: return key::down;
    case SDLK_SPACE: return key::space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key::enter;
    case SDLK_ESCAPE: return key::escape;
    case SDLK_BACKSPACE: return key::backspace;
    case SDLK_TAB: return key::tab;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return key::shift;
    case SDLK_LALT:  // on the way to another window, or to full screen
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI: return std::nullopt;
    default: break;
  }

  // A letter goes by its label, as prompts show it; in another alphabet, by its place.
  if (pressed.sym >= SDLK_a && pressed.sym <= SDLK_z) return letter(pressed.sym - SDLK_a);
  const bool in_letter_place =
      pressed.scancode >= SDL_SCANCODE_A && pressed.scancode <= SDL_SCANCODE_Z;
  // Symbols of other alphabets lie above SDLK_DELETE, punctuation below it. On a Russian layout
  // the key in the place of A gives 0x444 and becomes letter 0; on a French one the place of M
  // gives a comma, 0x2c, and stays `other`.
  if (in_letter_place && pressed.sym > SDLK_DELETE) {
    return letter(pressed.scancode - SDL_SCANCODE_A);
  }
  return key::other;
}

}  // namespace

bool toggles_full_screen(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN) return false;
  const SDL_Keysym& pressed = event.key.keysym;
  return pressed.sym == SDLK_F11 ||
         (key_of(pressed) == key::enter && (pressed.mod & KMOD_ALT) != 0);
}

void keyboard::handle(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
  // Only a press can be the shortcut, so an Enter held since before Alt went down is still
  // released.
  if (event.key.repeat != 0 || toggles_full_screen(event)) return;
  if (const auto known = key_of(event.key.keysym)) keys_.report(*known, event.type == SDL_KEYDOWN);
}

}  // namespace quorbel
