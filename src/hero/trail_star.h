#pragma once

#include "stage/decor.h"

namespace quorbel {

// Thrown behind the flying hero. It slows to a stop and fades.
struct trail_star : object<trail_star, decor> {
  static void describe(kind<trail_star>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
};

}  // namespace quorbel
