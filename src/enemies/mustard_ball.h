#pragma once

#include "enemies/projectile.h"

namespace quorbel {

// Flies level, dripping, until it splats on something. Crates do not stop it.
struct mustard_ball : object<mustard_ball, projectile> {
  static void describe(kind<mustard_ball>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

 private:
  enum : timer_id { trail_timer };

  void show_burst(world& w) const override;
  bool meets_obstacle(const world& w) const;
};

// `speed` is in pixels a frame, negative to the left.
mustard_ball& squirt_mustard(world& w, point at, int depth, double speed);

}  // namespace quorbel
