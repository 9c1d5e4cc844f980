#pragma once

#include "stage/decor.h"

namespace quorbel {

// A piece of something broken, which falls until it is out of the view.
struct falling_debris : object<falling_debris, decor> {
  void step(world& w) override;

 protected:
  double pull_ = 0;
  double top_speed_ = 0;
  double spin_ = 0;  // degrees a frame
};

// A splinter. Whoever makes it gives it its speeds.
struct crate_debris : object<crate_debris, falling_debris> {
  static void describe(kind<crate_debris>& k);

  void create(world& w) override;
};

// Flies off to the right, spinning.
struct brick_wall_brick : object<brick_wall_brick, falling_debris> {
  static void describe(kind<brick_wall_brick>& k);

  void create(world& w) override;
};

}  // namespace quorbel
