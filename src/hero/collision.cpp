// Tiles, walls and whatever else stops him. Every probe looks at where his speed will take him.

#include <algorithm>
#include <cmath>

#include "engine/world.h"
#include "hazards/falling_blocks.h"
#include "hazards/spiky_blocks.h"
#include "hero/hat_goal.h"
#include "hero/pibbet.h"
#include "mechanics/crates.h"
#include "mechanics/danger_doors.h"
#include "stage/families.h"

namespace quorbel {
namespace {

constexpr int sensor_reach = 16;
constexpr int vertical_grid = 16;
constexpr int shoulder_height = 16;  // of the upper side probe, above his feet
constexpr int mount_clearance = 2;
constexpr double head_inset = 10;  // from each side of his picture

int grid_line_before(double position, int grid) { return round_down(position / grid) * grid; }

// Whether the first of the family that he is falling toward lies wholly below his feet.
template <class Family>
bool coming_up(world& w, const pibbet& hero) {
  const Family* found = w.first_overlap<Family>(hero, 0, hero.vspeed + sensor_reach);
  return found != nullptr && hero.bounds().bottom < found->y;
}

// Walks him up to the member of the family that his speed would take him into, if there is one.
template <class Family>
bool stop_before(const world& w, pibbet& hero) {
  if (!w.overlaps<Family>(hero, hero.hspeed, 0)) return false;
  const int way = sign(hero.hspeed);
  step_pixels(
      hero, way, 0, [&] { return w.overlaps<Family>(hero, way, 0); },
      round_up(std::abs(hero.hspeed)));
  hero.hspeed = 0;
  return true;
}

}  // namespace

void pibbet::collide_vertically(world& w) {
  footing.sensor_on_ground = false;
  if (dead || dance.fly_off_screen || !has_entered) return;

  footing.sensor_on_ground = w.solid_at(x, bounds().bottom + round_up(vspeed) + sensor_reach);
  meet_floor_tiles(w);
  meet_ceiling_tiles(w);
  meet_walls_vertically(w);
  if (vspeed < 0) bump_head_on(w.first_overlap<crates>(*this, 0, bounds().top - y));
  if (vspeed < 0) bump_head_on(w.first_overlap<falling_blocks>(*this, 0, bounds().top - y));
  sense_objects_below(w);
  land_on_platform(w);
}

// His left foot counts only in a fall; the others always do.
void pibbet::meet_floor_tiles(const world& w) {
  const box body = bounds();
  const int row = body.bottom + round_up(vspeed);
  const bool met = (vspeed > 0 && w.solid_at(body.left, row)) || w.solid_at(body.right, row) ||
                   w.solid_at(x, row);
  if (!met) return;
  if (riding) return descend_on_mount(w);
  snap_to_tiles();
  footing.ground_check = true;
}

// With no floor anywhere below, he stays where he was.
void pibbet::descend_on_mount(const world& w) {
  const double start_y = y;
  const auto standing = [&] {
    const box body = bounds(0, 1);
    return w.solid_at(body.left, body.bottom) || w.solid_at(body.right, body.bottom) ||
           w.solid_at(x, body.bottom);
  };
  if (step_pixels(*this, 0, 1, standing, std::max(0, round_up(w.room().height - y)))) {
    vspeed = 0;
    footing.ground_check = true;
  } else {
    y = start_y;
  }
}

// His left side counts only in a rise; his right always does.
void pibbet::meet_ceiling_tiles(const world& w) {
  const box body = bounds();
  const int row = body.top + round_up(vspeed);
  if ((vspeed < 0 && w.solid_at(body.left, row)) || w.solid_at(body.right, row)) snap_to_tiles();
}

// Falling, his feet go to the grid; otherwise his head does.
void pibbet::snap_to_tiles() {
  const int line = grid_line_before(y, vertical_grid);
  y = vspeed > 0 ? line + tile_size - 1 - mask.bottom : line - mask.top;
  vspeed = 0;
}

void pibbet::meet_walls_vertically(world& w) {
  const walls* wall = w.first_overlap<walls>(*this, 0, vspeed);
  if (wall == nullptr || wall->passable()) return;
  const int way = sign(vspeed);
  step_pixels(
      *this, 0, way, [&] { return overlaps(*wall, 0, way); }, round_up(std::abs(vspeed)));
  if (wall->y < y) {
    vspeed = std::max(vspeed, 0.0);
  } else {
    vspeed = 0;
    footing.ground_check = true;
  }
}

// A brush with its corner does not stop him.
void pibbet::bump_head_on(const instance* block) {
  if (block == nullptr) return;
  const double reach = width() / 2 - head_inset;
  const box edges = block->bounds();
  if (x > edges.left - reach && x < edges.right + reach) vspeed = 0;
}

// Over anything deadly a press must not wait for the landing.
void pibbet::sense_objects_below(world& w) {
  if (vspeed <= 0) return;
  bool& sensor = footing.sensor_on_ground;
  sensor = sensor || coming_up<platforms>(w, *this) || coming_up<crates>(w, *this) ||
           coming_up<walls>(w, *this);
  sensor = sensor && !coming_up<hazards>(w, *this) && !coming_up<spiky_blocks>(w, *this);
}

void pibbet::collide_sideways(world& w) {
  meet_side_tiles(w);
  const walls* wall = w.first_overlap<walls>(*this, hspeed, 0);
  if (wall != nullptr && !wall->passable() && stop_before<walls>(w, *this)) {
    footing.on_platform = false;
  }
  stop_before<falling_blocks>(w, *this);
  if (stop_before<danger_doors>(w, *this)) footing.on_platform = false;
  if (shown != pose::ride) stop_before<grumblebun_done>(w, *this);
  stop_before<dead_bosses>(w, *this);
}

// Both sides are probed whichever way he goes.
void pibbet::meet_side_tiles(const world& w) {
  box body = bounds();
  if (riding) {
    const auto blocked = [&](double column) {
      return w.solid_at(column, body.top) || w.solid_at(column, body.bottom);
    };
    if (blocked(body.left - mount_clearance + hspeed)) hspeed = 0;
    if (blocked(body.right + mount_clearance + round_up(hspeed))) hspeed = 0;
    return;
  }

  const int shoulder = body.bottom - shoulder_height;
  if (w.solid_at(body.left + hspeed, shoulder) || w.solid_at(body.left + hspeed, body.bottom)) {
    if (hspeed < 0) x = grid_line_before(x, tile_size) - mask.left;
    hspeed = 0;
    body = bounds();
  }
  if (w.solid_at(body.right + round_up(hspeed), shoulder) ||
      w.solid_at(body.right + hspeed, body.bottom)) {
    if (hspeed > 0) x = grid_line_before(x, tile_size) + tile_size - 1 - mask.right;
    hspeed = 0;
  }
}

}  // namespace quorbel
