#pragma once

#include "enemies/conduct.h"
#include "hazards/bursting_hazards.h"

namespace quorbel {

// Something that an enemy lets fly. One that misses everything is dropped without a sound.
struct projectile : object<projectile, bursting_hazards> {
  void end_step(world& w) override;

  // Once only, however many things it hits at a time.
  void burst_projectile(world& w) override;

 protected:
  // What is seen and heard of the burst: four puffs and a splat, unless a type knows better.
  virtual void show_burst(world& w) const;
};

// The four small puffs in which thrown things end.
void scatter_crumbs(world& w, const instance& thing, sprite_id puffs = "spr_puff_small"_sprite);

}  // namespace quorbel
