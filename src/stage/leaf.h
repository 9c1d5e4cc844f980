#pragma once

#include "stage/decor.h"

namespace quorbel {

// Falls with a sway, or in a meadow blows by from the right.
struct leaf : object<leaf, decor> {
  static void describe(kind<leaf>& k);
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

  bool blown = false;
  bool down = false;  // which way it sways
};

}  // namespace quorbel
