#pragma once

#include "mechanics/path_mover.h"
#include "stage/families.h"

namespace quorbel {

struct hero_body;

// A one-way platform on a path. One that waits for a touch starts when the hero meets it.
struct moving_platform : travelling<moving_platform, platforms> {
  static void describe(kind<moving_platform>& k);

  void create(world& w) override;
  void step(world& w) override;
  void touch(world& w, hero_body& hero);

  double carry_speed() const override { return set_path ? tracker.speed().x : 0; }
  void hero_landed(world& w) override;
};

// Whether the hero stands on the thing's top, to within `reach` pixels.
bool hero_stands_on(const world& w, const instance& thing, double reach = 2);

}  // namespace quorbel
