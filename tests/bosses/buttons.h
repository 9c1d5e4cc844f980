#pragma once

#include <stdexcept>
#include <string>

#include "bosses/boss_button.h"
#include "mechanics/crates.h"
#include "support/test_game.h"

namespace quorbel {

// The boss button of the room with this number.
inline boss_button& button_numbered(world& w, int number) {
  for (boss_button& each : w.all<boss_button>()) {
    if (each.button_number == number) return each;
  }
  throw std::logic_error("no boss button " + std::to_string(number) + " among " +
                         std::to_string(w.count<boss_button>()));
}

// Sets a crate on the button for as long as it takes to press it, then takes it away if the
// game has not already.
inline void press_with_crate(test_game& game, boss_button& which) {
  const handle<crate> weight = game.w.create<crate>({which.x + 16, which.y - 40}, 0);
  game.run_until([&] { return which.button_is_pressed || which.hide; }, {}, 120);
  if (crate* left_on = game.w.get(weight)) game.w.remove(*left_on);
}

}  // namespace quorbel
