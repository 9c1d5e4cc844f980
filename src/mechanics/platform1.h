#pragma once

#include "mechanics/crate_surroundings.h"

namespace quorbel {

// A fixed one-way ledge in the theme's material, any number of tiles long. Whatever lands takes it
// in preference to other platforms.
struct platform1 : object<platform1, firm_platforms> {
  static void describe(kind<platform1>& k);

  void create(world& w) override;
  void draw(const world& w, canvas& c) const override;
};

// Ledges that an arena can tell apart, to shift those of one side.
struct platform1_left : object<platform1_left, platform1> {};
struct platform1_right : object<platform1_right, platform1> {};

}  // namespace quorbel
