#pragma once

#include "engine/object.h"

// The unseen markers and zones by which a room directs the stage camera.

namespace quorbel {

rect whole_room(const world& w);

// The rectangle through the centres of the region's outermost markers; without any, the room.
rect camera_region(const world& w, int number);

// The hero's touch selects a region.
struct camera_swap : object<camera_swap> {
  static void describe(kind<camera_swap>& k);

  int camera_number = 2;
};

// The hero's touch sets how far below him the camera looks while he rides.
struct camera_look_up : object<camera_look_up> {
  static void describe(kind<camera_look_up>& k);

  double amount = -100;
};

// The hero's touch sets that back.
struct camera_look_normal : object<camera_look_normal> {
  static constexpr double amount = 100;

  static void describe(kind<camera_look_normal>& k);
};

}  // namespace quorbel
