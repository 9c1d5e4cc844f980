#pragma once

#include "hazards/heading.h"
#include "stage/families.h"

namespace quorbel {

// A gun that fires one way at a steady beat. One of a boss's arena fires only when told to, then
// draws back into its wall as those across the arena come out.
struct wall_cannon : object<wall_cannon, walls> {
  static void describe(kind<wall_cannon>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  void fire_cannon(world& w);

  // Slides a tile into its wall, leaving `hide` as it is.
  void withdraw(world& w, double frames) const;

  // Slides a tile into its wall for good: the cannons across the arena no longer take their turn.
  void stand_down(world& w, double frames);

  heading fires = heading::left;
  double delay = 0;      // seconds
  double frequency = 2;  // seconds between shots
  double cannonball_speed = 20;
  bool wait_for_trigger = false;
  bool boss_cannon = false;
  int boss_cannon_number = 0;
  bool hide = false;
  bool break_cannon = false;  // possum mode finds it broken

 private:
  enum : timer_id { shot_timer, hide_timer };

  point into_wall() const;
  void blow_smoke(world& w) const;
  void take_turns(world& w);
};

// The sideways ones are named for the wall that they sit in, so this one fires to the left.
struct cannon_right : object<cannon_right, wall_cannon> {
  static void describe(kind<cannon_right>& k);
};

struct cannon_left : object<cannon_left, wall_cannon> {
  cannon_left() { fires = heading::right; }

  static void describe(kind<cannon_left>& k);
};

}  // namespace quorbel
