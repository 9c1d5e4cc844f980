#pragma once

#include "enemies/conduct.h"

namespace quorbel {

// Gets about by hops, and comes down again at the height where it was placed.
struct hopper : object<hopper, hazards> {
  static constexpr double stride = units(11.6);

  static void describe(kind<hopper>& k) { k.sits(anchor::floor); }

  void create(world& w) override;

  bool left = false;
  bool on_ground = true;
  bool hopping = false;

 protected:
  // Upward, and across in the way it faces.
  void hop(sprite_id picture, double up, double across = stride);

  // Keeps it from sinking below its start. Returns whether it is down there.
  bool hold_at_start_height();

  // Takes note of whether it has a footing. Returns true, and halts it, in the frame of a landing.
  bool lands(bool footing);

  // At a ledge or a wall it drops straight down, facing back. The probes lie `below` and `above`
  // the level at which its feet started.
  void turn_at_end_of_ledge(const world& w, int below, int above);

  double start_y = 0;
  int start_bbox_bottom = 0;
};

}  // namespace quorbel
