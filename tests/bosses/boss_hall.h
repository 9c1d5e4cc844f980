#pragma once

#include "frame/globals.h"
#include "support/test_game.h"

namespace quorbel {

// A boss's hall in small, in normal or hard mode, with the boss's talk heard already or not. Its
// fixture sets it up, then enters its room.
template <class Boss>
struct boss_hall : test_game {
  boss_hall(int number, bool hard, bool heard_it_all,
            operating_system system = operating_system::windows)
      : test_game(system) {
    globals(w).hard_mode = hard;
    globals(w).boss_dialog_read[number] = heard_it_all;
  }

  Boss& the_boss() { return the<Boss>(); }

  // Out of the door and through the talk, if there is one: gives the frames until the fight.
  int until_fight() {
    emerge();
    return run_until([&] { return the_boss().go; });
  }
};

}  // namespace quorbel
