#pragma once

#include "stage/decor.h"

namespace quorbel {

// Moves down and up again for ever, pausing at each end.
struct bobbing : object<bobbing, decor> {
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

  double reach = 4;
  double move_frames = 24;
  int pause_frames = 6;
  int frames_to_start = 1;

 private:
  bool down_ = false;
};

// An unseen point that hovers at a pace of its own. Whatever rides it copies its y.
struct cutscene_floaty_point : object<cutscene_floaty_point, bobbing> {
  void create(world& w) override;
};

}  // namespace quorbel
