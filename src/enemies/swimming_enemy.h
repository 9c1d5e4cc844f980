#pragma once

#include "enemies/conduct.h"

namespace quorbel {

// Points the way it swims, and glances off the ground. Its position is its centre.
struct swimming_enemy : object<swimming_enemy, hazards> {
  static void describe(kind<swimming_enemy>& k) { k.sits(anchor::centre); }

  swimming_enemy() { mask_turns = false; }

 protected:
  // The strokes are drawn belly up: it takes the one that its heading will turn upright.
  void face_heading(two_ways strokes);

  // The probes lie `below` its underside and `above` its top, beyond the frame's motion.
  void glance_off_floor_and_ceiling(const world& w, int below, int above);
  void glance_off_sides(const world& w);
};

}  // namespace quorbel
