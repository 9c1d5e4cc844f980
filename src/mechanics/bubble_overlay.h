#pragma once

#include "engine/object.h"

namespace quorbel {

struct walls;

// The bubble around the hero. He makes, places and removes it; it tells him when it has burst.
struct bubble_overlay : object<bubble_overlay> {
  static void describe(kind<bubble_overlay>& k);

  void step(world& w) override;

 private:
  template <class Obstacle>
  void touch(world& w, Obstacle& obstacle);
  void touch_wall(world& w, walls& wall);
};

}  // namespace quorbel
