#pragma once

#include "stage/families.h"

// The parts of a timer block that others meet. The block itself is only a picture and a clock.

namespace quorbel {

// There for as long as the block is solid.
struct timer_block_solid : object<timer_block_solid, walls> {
  static void describe(kind<timer_block_solid>& k);
};

// The core of a solid reverse block: the end of a hero who was still inside when it closed.
struct timer_block_kill : object<timer_block_kill, hazards> {
  static void describe(kind<timer_block_kill>& k);
};

}  // namespace quorbel
