#pragma once

#include "frame/globals.h"
#include "support/test_game.h"

namespace quorbel {

// Reads a boss's talk to its end, a page at a time, and gives the number of presses it took.
inline int read_the_talk(test_game& game) {
  int pages = 0;
  for (; globals(game.w).dialog_box_open && pages < 60; ++pages) {
    game.run(300);
    game.press(key::space);
  }
  return pages;
}

}  // namespace quorbel
