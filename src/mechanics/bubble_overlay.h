#pragma once

#include "engine/object.h"

namespace quorbel {

// The bubble around the hero. He makes, places and removes it; it tells him when it has burst.
struct bubble_overlay : object<bubble_overlay> {
  static void describe(kind<bubble_overlay>& k);

  void step(world& w) override;
};

}  // namespace quorbel
