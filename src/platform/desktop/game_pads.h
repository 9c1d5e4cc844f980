#pragma once

#include <map>
#include <optional>

#include "platform/answer_queue.h"
#include "platform/desktop/button_latch.h"
#include "platform/desktop/sdl.h"
#include "platform/pads.h"

namespace quorbel {

// Whatever pads are plugged in, acting together as pad 0. The one last used is the one that
// rumbles.
class game_pads final : public pad_motors {
 public:
  explicit game_pads(answer_queue& answers) : answers_(&answers) {}

  // Looking for devices takes a while, so it waits until the player has something to see.
  void start() { subsystem_.emplace(SDL_INIT_GAMECONTROLLER); }

  void handle(const SDL_Event& event);
  void fill(input_state& held);

  void set(int pad, double left, double right) override;

 private:
  void plug_in(int device_index);
  void unplug(SDL_JoystickID id);
  void take_up(SDL_JoystickID id);
  void handle_axis(const SDL_ControllerAxisEvent& event);
  SDL_GameController* pad_in_use() const;

  answer_queue* answers_;
  std::optional<sdl_subsystem> subsystem_;
  std::map<SDL_JoystickID, owned<SDL_GameController, SDL_GameControllerClose>> pads_;
  SDL_JoystickID in_use_ = -1;
  button_latch<pad_button> buttons_;
};

}  // namespace quorbel
