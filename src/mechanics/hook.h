#pragma once

#include "mechanics/path_mover.h"

namespace quorbel {

struct hero_body;

// Hangs on a chain, and carries the hero who grabs it along its path.
struct hook : travelling<hook> {
  static void describe(kind<hook>& k);

  void create(world& w) override;
  void step(world& w) override;
  void draw(const world& w, canvas& c) const override;
  void touch(world& w, hero_body& hero);

  // Where the hero hangs.
  point hold_point() const { return {x + 16, y + 77}; }
  bool moving_vertically() const { return tracker.speed().y != 0; }

  bool no_chain = false;
  int links = 0;  // measured once, up to the ceiling: the chain travels with the hook
};

}  // namespace quorbel
