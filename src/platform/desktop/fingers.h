#pragma once

#include <SDL.h>

#include <array>
#include <optional>

#include "platform/desktop/button_latch.h"

namespace quorbel {

// Where the game's view lies in the window.
struct view_placement {
  point window_size;
  point corner;
  double scale = 1;

  point to_view(point in_window) const { return (in_window - corner) * (1 / scale); }
};

// Fingers on a touch screen, and the mouse as the first of them.
class fingers {
 public:
  void handle(const SDL_Event& event, const view_placement& view);
  void fill(input_state& held);

 private:
  void handle_finger(const SDL_TouchFingerEvent& event, const view_placement& view);

  button_latch<int> down_;
  std::array<point, max_touches> positions_{};
  std::array<std::optional<SDL_FingerID>, max_touches> owners_{};
  int wheel_ = 0;
};

}  // namespace quorbel
