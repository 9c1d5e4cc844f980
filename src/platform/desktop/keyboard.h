#pragma once

#include <SDL.h>

#include "platform/desktop/button_latch.h"

namespace quorbel {

// F11, or Alt and Enter. These belong to the window, and the game never sees them.
bool toggles_full_screen(const SDL_Event& event);

class keyboard {
 public:
  void handle(const SDL_Event& event);
  void fill(input_state& held) { held.keys = keys_.next_frame(); }

 private:
  button_latch<key> keys_;
};

}  // namespace quorbel
