#pragma once

#include <algorithm>

#include "frame/accounts.h"
#include "frame/globals.h"
#include "screens/pq_stage_complete_inner.h"
#include "stage/stage_logic.h"
#include "support/test_game.h"

namespace quorbel {

// A game in the stage of 1 January, which is the scripted clock's date.
struct screen_game : test_game {
  explicit screen_game(operating_system system = operating_system::windows) : test_game(system) {
    w.enter_room("Level1");
    run(2);
  }

  game_globals& g() { return globals(w); }

  // Shows the results as if the run had just taken so long.
  pq_stage_complete_inner& finish_after(int frames) {
    the<stage_logic>().start_stage_timer();
    run(frames);
    the<stage_logic>().stop_stage_timer();
    g().stage_clear = true;
    w.create("pq_stage_complete", g().screen().corner(), 0);
    return the<pq_stage_complete_inner>();
  }

  void hold_finger(point in_view, int frames = 1) {
    input_state held;
    held.touches[0] = {true, in_view};
    run(frames, held);
  }

  void touch(const instance& thing) {
    hold_finger(thing.centre() - g().screen().corner());
    run(1);
  }

  void press_pad(pad_button button) {
    input_state held;
    held.pads[0].connected = true;
    held.pads[0].buttons.set(button);
    run(1, held);
    run(1);
  }
};

// How many of a stand-in's calls begin so.
inline long calls_to(const recorded_calls& service, std::string_view start) {
  return std::ranges::count_if(service.calls,
                               [&](const std::string& call) { return call.starts_with(start); });
}

}  // namespace quorbel
