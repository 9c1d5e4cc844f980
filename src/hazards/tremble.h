#pragma once

#include "engine/world.h"

namespace quorbel {

// How far from its place something that is about to give way is drawn in this frame.
inline point tremble(world& w) {
  const double across = w.whimsy.between(-1, 1);
  const double down = w.whimsy.between(-1, 1);
  return {across, down};
}

}  // namespace quorbel
