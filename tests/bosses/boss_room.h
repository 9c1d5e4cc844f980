#pragma once

#include <gtest/gtest.h>

#include <string>

#include "bosses/boss.h"
#include "bosses/boss_button.h"
#include "bosses/buttons.h"
#include "frame/globals.h"
#include "mechanics/crates.h"
#include "stage/hero_body.h"
#include "support/sketch.h"
#include "support/test_game.h"

namespace quorbel {

// Boss 1's arena in small: the hero waits in a nook at the left of its floor, out of its way, and
// a trapdoor over spikes lies at its right end, against the wall. Button a opens it; button b,
// which opens nothing, raises a again.
struct boss_room : test_game {
  static constexpr double floor_y = 15 * 32;
  static constexpr double hole_x = 20 * 32;

  explicit boss_room(bool hard = false, bool heard_it_all = true, std::string more = "") {
    globals(w).hard_mode = hard;
    globals(w).boss_dialog_read[1] = heard_it_all;
    enter(
        "stage Forest\n"
        "mark B boss1\n"
        "mark a boss_button button_number=8\n"
        "mark b boss_button button_number=9\n"
        "mark h button_block button_number=8 boss_hole_sensor=true\n" +
        more +
        sketch(10,
               {"#......................#", "#......................#", "#.#....................#",
                "#.#....................#", "#S#.a........B...b.....#", "####################hh##",
                "####################..##", "####################..##", "####################^^##",
                "########################"}));
  }

  boss& the_boss() { return the<boss>(); }
  boss_button& button(int number) { return button_numbered(w, number); }

  // A crate on the button for as long as it takes to press it.
  void press(boss_button& which) { press_with_crate(*this, which); }

  // Opens the trapdoor and waits for the boss's next hurt landing. Gives the frames that it took.
  int hit_once() {
    boss_button& opener = button(8);
    if (opener.hide) {
      press(button(9));
      run(30);
    }
    press(opener);
    return run_until([&] { return !w.exists<boss>() || the_boss().hurt; }, {}, 1500) >= 0
               ? run_until([&] { return !w.exists<boss>() || !the_boss().hurt; }, {}, 300)
               : -1;
  }
};

}  // namespace quorbel
