#pragma once

#include "mechanics/path_mover.h"
#include "mechanics/rotator_rider.h"
#include "stage/families.h"

namespace quorbel {

// The saw and the spiked ball: each hangs on a hub's arm, follows a path or stays where it is.
struct blades : travelling<blades, hazards>, rotator_rider {
  blades() { set_path = false; }

  static void describe(kind<blades>& k);

  void create(world& w) override;
  void step(world& /*w*/) override { ride(*this); }
  path_style travel_style(const world& /*w*/) const override { return {.takes_cue = false}; }

  bool takes_path() const { return !rotator_object && (set_path || rc); }

  bool rotator_object = true;  // it waits to be hung
};

}  // namespace quorbel
