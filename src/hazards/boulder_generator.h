#pragma once

#include "hazards/boulder.h"
#include "mechanics/periodic_spawner.h"

namespace quorbel {

// A hole that drops a boulder at a steady beat. With `on_trigger` it waits to be told, and throws
// the boulder upward.
struct boulder_generator : periodic_spawner<boulder_generator>, rolling_orders {
  boulder_generator();

  static void describe(kind<boulder_generator>& k);

  void create(world& w) override;
  void spawn(world& w) override { spawn_boulder(w); }

  // Here alone `frequency` counts as frames, so the first boulder comes almost at once.
  double first_wait() const override { return frequency + seconds(delay); }

  void spawn_boulder(world& w) const;
};

}  // namespace quorbel
