#pragma once

#include "mechanics/crate_surroundings.h"

namespace quorbel {

// A pool of quicksand, whose y is its surface. Whatever sinks in it does so by its own rules; the
// pool adds only the depths, which kill.
struct quicksand_area : object<quicksand_area, quicksands> {
  static void describe(kind<quicksand_area>& k);

  void create(world& w) override;
  void draw(const world& w, canvas& c) const override;
};

}  // namespace quorbel
