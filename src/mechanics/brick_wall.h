#pragma once

#include "stage/families.h"

namespace quorbel {

// A tile of brickwork for the exit burger to smash through. It stops nobody itself.
struct brick_wall : object<brick_wall> {
  static void describe(kind<brick_wall>& k);

  void burst_brick_wall(world& w);
};

// What stops the hero at a brick wall until the smash: an unseen wall, which a room places a little
// way into the bricks.
struct brick_wall_mask : object<brick_wall_mask, walls> {
  static void describe(kind<brick_wall_mask>& k);
};

}  // namespace quorbel
