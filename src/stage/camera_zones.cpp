/*
 * Turns the markers placed in a room into the rectangles that camera_region hands out. Each marker
 * kind answers with its region's number, and a search over their common base gathers the ones that
 * match. The swap and look zones only carry a number or an amount, which their room can set within
 * limits.
 */
#include "stage/camera_zones.h"

#include <algorithm>
#include <optional>

#include "engine/kind.h"
#include "frame/globals.h"
#include "stage/stage_camera.h"

namespace quorbel {

struct camera_boundaries : object<camera_boundaries> {
  static void describe(kind<camera_boundaries>& k) { k.area(tile_size, tile_size); }

  virtual int region() const = 0;
};

struct camera0_boundary : object<camera0_boundary, camera_boundaries> {
  int region() const override { return 0; }
};

struct camera1_boundary : object<camera1_boundary, camera_boundaries> {
  int region() const override { return 1; }
};

struct camera2_boundary : object<camera2_boundary, camera_boundaries> {
  int region() const override { return 2; }
};

// On phones it can lie lower, to lift the action clear of the player's thumbs.
struct camera3_boundary : object<camera3_boundary, camera_boundaries> {
  static void describe(kind<camera3_boundary>& k) {
    k.setting("mobile_adjust", &camera3_boundary::mobile_adjust, 0, 16);
  }

  int region() const override { return 3; }

  void create(world& w) override {
    // Shifts the marker itself by whole tiles, so camera_region needs no case for phones: it reads
    // the position as it finds it.
    if (globals(w).mobile) y += mobile_adjust * tile_size;
  }

  int mobile_adjust = 0;
};

rect whole_room(const world& w) {
  return {0, 0, static_cast<double>(w.room().width), static_cast<double>(w.room().height)};
}

rect camera_region(const world& w, int number) {
  // Empty until a matching marker turns up; most has no meaning before then.
  std::optional<point> least;
  point most;
  for (const camera_boundaries& marker : w.all<camera_boundaries>()) {
    if (marker.region() != number) continue;
    const point at = marker.position() + point{tile_size, tile_size} * 0.5;
    // The first match starts both corners, so the origin never stretches the rectangle.
    if (!least) least = most = at;
    least = {std::min(least->x, at.x), std::min(least->y, at.y)};
    most = {std::max(most.x, at.x), std::max(most.y, at.y)};
  }
  // Centres at (100, 50) and (500, 250) give a corner of (100, 50) and a size of 400 by 200. A
  // lone marker gives a size of zero, not the whole room.
  return least ? rect{least->x, least->y, most.x - least->x, most.y - least->y} : whole_room(w);
}

void camera_swap::describe(kind<camera_swap>& k) {
  k.area(tile_size, tile_size);
  // The upper limit follows region_count, so the last region allowed is one below it.
  k.setting("camera_number", &camera_swap::camera_number, 0, stage_camera::region_count - 1);
}

void camera_look_up::describe(kind<camera_look_up>& k) {
  k.area(tile_size, tile_size).setting("amount", &camera_look_up::amount, -400, 400);
}

void camera_look_normal::describe(kind<camera_look_normal>& k) { k.area(tile_size, tile_size); }

QUORBEL_OBJECT(camera_boundaries);
QUORBEL_OBJECT(camera0_boundary);
QUORBEL_OBJECT(camera1_boundary);
QUORBEL_OBJECT(camera2_boundary);
QUORBEL_OBJECT(camera3_boundary);
QUORBEL_OBJECT(camera_swap);
QUORBEL_OBJECT(camera_look_up);
QUORBEL_OBJECT(camera_look_normal);

}  // namespace quorbel
