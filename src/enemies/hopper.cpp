/*
 * Supplies the shared hop, landing and turning, all measured from the height recorded in create().
 */
#include "enemies/hopper.h"

#include <utility>

namespace quorbel {
namespace {

constexpr int wall_reach = 2;

}  // namespace

void hopper::create(world& /*w*/) {
  start_y = y;
  start_bbox_bottom = bounds().bottom;
}

void hopper::hop(sprite_id picture, double up, double across) {
  hopping = true;
  vspeed = -up;
  hspeed = toward(left, across);
  play(picture);
}

bool hopper::hold_at_start_height() {
  if (y < start_y) return false;
  y = start_y;
  return true;
}

bool hopper::lands(bool footing) {
  // The new footing is stored whatever the result; only a change from none to some counts as a
  // landing.
  if (std::exchange(on_ground, footing) || !footing) return false;
  halt();
  return true;
}

void hopper::turn_at_end_of_ledge(const world& w, int below, int above) {
  // At 3.4 tiles this probes column 3 when facing left and column 4 when facing right.
  const int column = left ? round_down(x / tile_size) : round_up(x / tile_size);
  const int front = left ? bounds().left - wall_reach : bounds().right + wall_reach;
  if (w.solid_at(column * tile_size, start_bbox_bottom + below) &&
      !w.solid_at(front, start_bbox_bottom - above)) {
    return;
  }
  left = !left;
  hspeed = 0;
  // Lets gravity act, and the next footing count as a landing.
  on_ground = false;
}

QUORBEL_OBJECT(hopper);

}  // namespace quorbel
