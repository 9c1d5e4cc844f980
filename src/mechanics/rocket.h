#pragma once

#include "stage/families.h"

namespace quorbel {

// A marker, at which a rocket stops and the dolphin rests.
struct rocket_stop : object<rocket_stop> {
  static void describe(kind<rocket_stop>& k);
};

// Flies straight with whoever stands on it. At a marker it stops, flashes and blows up.
struct rocket : object<rocket, platforms> {
  static void describe(kind<rocket>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void end_step(world& w) override;
  void stop(world& w, rocket_stop& marker);

  bool left = false;  // set it before its creation logic
  bool stopped = false;

 private:
  enum : timer_id { flash_timer, smoke_timer, explosion_timer };

  void explode(world& w);
};

}  // namespace quorbel
