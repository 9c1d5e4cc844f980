#pragma once

#include "screens/bobbing.h"

namespace quorbel {

// The game's name, with the hero for its O.
struct logo : object<logo, bobbing> {
  static void describe(kind<logo>& k);
  void draw(const world& w, canvas& c) const override;
};

// Crosses the sky from right to left.
struct title_bird : object<title_bird, decor> {
  void create(world& w) override;
  void step(world& w) override;
  void on_removed(world& w) override;

  handle<cutscene_floaty_point> hover;
};

}  // namespace quorbel
