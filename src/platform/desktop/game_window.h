#pragma once

#include <functional>
#include <string>

#include "engine/world.h"
#include "platform/desktop/display.h"
#include "platform/desktop/fingers.h"
#include "platform/desktop/game_pads.h"
#include "platform/desktop/keyboard.h"
#include "platform/desktop/speakers.h"

namespace quorbel {

// All that the player sees, hears and holds, and the loop that joins it to a world.
class game_window {
 public:
  // Steps the world once with what the player holds.
  using frame_runner = std::function<void(const input_state&)>;

  // Throws device_error when there is no screen.
  explicit game_window(const std::string& content_folder);

  // Runs sixty frames a second until the world asks to quit or the window is closed.
  void run(world& w, const frame_runner& run_frame);

  pad_motors& motors() { return pads_; }
  bool minimised() const { return display_.minimised(); }

 private:
  void handle_events(world& w);
  input_state next_input();
  void step(world& w, const frame_runner& run_frame);
  void show(const world& w);

  std::string content_folder_;
  display display_;
  answer_queue pad_news_;
  keyboard keyboard_;
  fingers fingers_;
  game_pads pads_{pad_news_};
  speakers speakers_;
  draw_list frame_;
  std::string room_shown_;
};

}  // namespace quorbel
