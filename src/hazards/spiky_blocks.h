#pragma once

#include "mechanics/path_mover.h"
#include "stage/families.h"

namespace quorbel {

// A platform to crates, boulders and shots. The hero never stands on one: any touch of his body
// kills him. The spikes around it are only drawn, which is his margin of grace.
struct spiky_blocks : travelling<spiky_blocks, platforms> {
  static void describe(kind<spiky_blocks>& k);

  path_style travel_style(const world& w) const override;
  void end_step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  double carry_speed() const override { return set_path ? tracker.speed().x : 0; }
  bool bears_hero() const override { return false; }

  sprite_id spikes;
  bool no_spikes = false;
};

}  // namespace quorbel
