#pragma once

#include "enemies/bouncing_gib.h"

namespace quorbel {

// Glass from a boss that shatters (bosses 4 and 10): it rings as it bounces, for longer than a gib.
struct boss4_shard : object<boss4_shard, bouncing_gib> {
  static void describe(kind<boss4_shard>& k);
  void create(world& w) override;

 protected:
  gib_style style() const override;
};

// A drop of what was inside it. It never bounces: it splats where it first comes down, or on a
// wall.
struct boss4_drop : object<boss4_drop, bouncing_gib> {
  static void describe(kind<boss4_drop>& k);
  void create(world& w) override;

 protected:
  gib_style style() const override;
};

}  // namespace quorbel
