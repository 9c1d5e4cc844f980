#pragma once

#include "stage/families.h"

namespace quorbel {

// Lets a balloon go each time a timer button of its channel is pressed.
struct balloon_hatch : object<balloon_hatch, walls> {
  static void describe(kind<balloon_hatch>& k);

  void step(world& w) override;

  // Ignored for half a second after the last.
  void release_balloon(world& w);

  int button_number = 0;
  double balloon_speed = -10;  // units

 private:
  enum : timer_id { reload_timer };
};

}  // namespace quorbel
