#pragma once

#include "stage/families.h"

namespace quorbel {

// A fixed one-way ledge in the theme's material, any number of tiles long. Whatever lands takes it
// in preference to other platforms.
struct platform1 : object<platform1, platforms> {
  static void describe(kind<platform1>& k);

  void create(world& w) override;
  void draw(const world& w, canvas& c) const override;
};

}  // namespace quorbel
