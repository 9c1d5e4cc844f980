#pragma once

#include "engine/object.h"

namespace quorbel {

// A pebble that hops when a boulder lands, and the higher the nearer.
struct bounce_stones : object<bounce_stones> {
  static void describe(kind<bounce_stones>& k);

  void create(world& w) override;
  void step(world& w) override;

  void feel_landing(const world& w, const instance& boulder);

  int shape = 1;

 private:
  void bounce_stone(double distance);

  double start_y_ = 0;
  bool hopping_ = false;
};

}  // namespace quorbel
