/*
 * Moves a crate by one frame in move(): gravity sets vspeed, the landing tests cut it and report
 * what holds the crate up, the side test cuts hspeed, and a ride then places the crate on its
 * carrier. The order matters, since note_footing() needs all the landing results and settles
 * whether ride() runs. Tiles are asked of the room's ground, while walls, crates and platforms are
 * searched as objects through first_met().
 */
#include "mechanics/crate_body.h"

#include <algorithm>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "mechanics/crates.h"

namespace quorbel {
namespace {

struct gravity {
  double pull;
  double top_speed;
};

constexpr gravity usual_gravity{acceleration(2), units(48)};
constexpr gravity space_gravity{acceleration(0.9), units(24)};
constexpr double friction = units(1);
constexpr double tumbling_speed = 2;  // falling faster, it is blocked on neither side
constexpr double catch_depth = 8;     // how far past a platform's top it may be and still land
constexpr double seat_depth = 2;      // how deep it sits in a platform that it rides
constexpr int release_frames = 6;
constexpr int half_tile = tile_size / 2;

// The first T that `crate` would overlap if moved by `offset`, among those that count.
template <class T, class Counts>
const T* first_met(const world& w, const instance& crate, point offset, Counts counts) {
  const box moved = crate.bounds(offset.x, offset.y);
  for (const T& other : w.all<T>()) {
    // A crate is itself a platform, so it would otherwise meet itself.
    if (&other != &crate && moved.overlaps(other.bounds()) && counts(other)) return &other;
  }
  return nullptr;
}

bool comes_from_above(const instance& crate, const platforms& platform) {
  // For a platform at y 100, a bottom edge down to 108 still counts as above.
  return crate.bounds().bottom <= platform.y + catch_depth;
}

}  // namespace

void crate_body::create(world& /*w*/) { start_ = position(); }

void crate_body::push(const world& w, double speed) {
  hspeed = speed;
  // Cuts the speed now, so that a push into a wall leaves none behind.
  stop_at_sides(w);
}

void crate_body::move(world& w) {
  fall(w);
  footing now;
  now.tile = land_on_tiles(w);
  const bool on_thing = land_on_things(w);
  now.platform = board_platform(w);
  // The first step counts as grounded, so a crate that starts at rest does not thud.
  now.ground = now.tile || on_thing || now.platform || just_made_;
  just_made_ = false;
  stop_at_sides(w);
  note_footing(w, now);
  if (on_platform_) ride(w, now.tile);
  // Friction comes last, because ride() has to see whether the crate was pushed in this step.
  hspeed = approach(hspeed, 0, friction);
}

void crate_body::stop_riding_for_good() {
  // Never cleared, so board_platform() refuses every later platform.
  hit_stop_ = true;
  on_platform_ = false;
  hspeed = 0;
}

void crate_body::fall(const world& w) {
  const gravity& rule = globals(w).stage_type == theme::space ? space_gravity : usual_gravity;
  vspeed = weightless_ ? 0 : std::min(vspeed + rule.pull, rule.top_speed);
}

// It stops short of the tile, and settles over the next steps. A ceiling counts as ground too.
bool crate_body::land_on_tiles(const world& w) {
  const box edges = bounds();
  // Looks ahead by the coming fall: with the bottom at 100 and a vspeed of 2.5, it tests row 103.
  const int row = (vspeed > 0 ? edges.bottom : edges.top) + round_up(vspeed);
  if (!w.room().ground.solid_in({edges.left, row, edges.right, row})) return false;
  vspeed = 0;
  ground_y_ = y;
  return true;
}

bool crate_body::land_on_things(const world& w) {
  const auto is_shut = [](const walls& wall) { return !wall.passable(); };
  // The crate that rides on this one overlaps it, but does not hold it up.
  const auto is_ahead = [&](const crate_body& other) { return vspeed < 0 || other.y > y; };
  const auto is_below = [&](const platforms& ledge) { return comes_from_above(*this, ledge); };

  const point travel{0, vspeed};
  const instance* solid = first_met<walls>(w, *this, travel, is_shut);
  // Walls go before crates, and ledges are tried only if neither is met. The first one found is
  // taken, not the nearest.
  if (solid == nullptr) solid = first_met<crate_body>(w, *this, travel, is_ahead);
  const instance* met =
      solid != nullptr ? solid : first_met<firm_platforms>(w, *this, travel, is_below);
  if (met == nullptr) return false;
  close_in(*met, 0, sign(vspeed));
  // A loosely landing crate keeps its vspeed on a ledge, yet still counts as grounded.
  if (solid != nullptr || !lands_loosely_) vspeed = 0;
  return true;
}

// A platform takes it on from as far as the crate's own height above.
bool crate_body::board_platform(const world& w) {
  if (hit_stop_) return false;
  const auto* carrier =
      first_met<platforms>(w, *this, {0, bounds().bottom - y}, [&](const platforms& platform) {
        return comes_from_above(*this, platform) && !is<firm_platforms>(platform) &&
               !is<big_crate>(platform);
      });
  if (carrier == nullptr) return false;

  if (!lands_loosely_) {
    // A loose crate is caught only once it is low enough: over a platform at y 200, a crate 32
    // high is set to 168 when it reaches that.
    vspeed = 0;
  } else if (y >= carrier->y - height()) {
    vspeed = 0;
    y = carrier->y - height();
  }
  // Otherwise the old offset stands. Measured afresh each step, it would absorb the platform's
  // movement and the crate would be left behind.
  if (platform_release_delay_ == 0 || hspeed != 0 || !current_platform_.refers_to(*carrier)) {
    platform_pos_x_ = x - carrier->x;
  }
  current_platform_ = carrier;
  platform_release_delay_ = release_frames;
  return true;
}

void crate_body::stop_at_sides(const world& w) {
  const box edges = bounds();
  // With the right edge at 131 and a speed of 2.5, this tests column 134. At speed 0 it looks to
  // the left.
  const int column = round_down((hspeed > 0 ? edges.right + 1 : edges.left - 1) + hspeed);
  if (w.room().ground.solid_in({column, edges.top, column, edges.bottom})) {
    // Snaps to the half-tile grid: with tiles of 32, an x of 70 becomes 64.
    x = round_nearest(x / half_tile) * half_tile;
    hspeed = 0;
  }

  if (hspeed < 0 || vspeed > tumbling_speed) blocked_right = false;
  if (hspeed > 0 || vspeed > tumbling_speed) blocked_left = false;
  if (hspeed > 0 ? blocked_right : blocked_left) hspeed = 0;

  // This finds the platform under a riding crate too, so such a crate cannot be pushed.
  const auto any = [](const instance& /*other*/) { return true; };
  // Passable walls count here too, though they do not hold a crate up.
  const instance* obstacle = first_met<walls>(w, *this, {hspeed, 0}, any);
  if (obstacle == nullptr) obstacle = first_met<platforms>(w, *this, {hspeed, 0}, any);
  if (obstacle == nullptr) {
    blocked_left = blocked_right = false;
    return;
  }
  close_in(*obstacle, sign(hspeed), 0);
  (hspeed > 0 ? blocked_right : blocked_left) = true;
  hspeed = 0;
}

void crate_body::close_in(const instance& obstacle, int dx, int dy) {
  step_pixels(
      *this, dx, dy, [&] { return overlaps(obstacle, dx, dy); }, tile_size);
}

void crate_body::note_footing(world& w, footing now) {
  if (now.ground && !on_ground) {
    // Finding ground again in the middle of a ride silences the crate for good.
    can_make_noise = can_make_noise && !on_platform_;
    if (can_make_noise) play_sound(w, "snd_thud"_sound);
  }
  on_ground = now.ground;
  // The delay bridges short gaps. Boarding sets 6 and the same step takes one off, so a crate that
  // loses its platform rides on for five more steps.
  on_platform_ = now.platform || (on_platform_ && platform_release_delay_ > 0);
  if (platform_release_delay_ > 0) --platform_release_delay_;
}

void crate_body::ride(const world& w, bool on_tile) {
  const platforms* carrier = w.get(current_platform_);
  if (carrier == nullptr) {
    on_platform_ = false;
    return;
  }
  if (hspeed == 0) {
    // Standing still, it is carried at its kept offset; pushed, it takes its new place as the
    // offset.
    x = carrier->x + platform_pos_x_;
  } else if (!carrier->orbits()) {
    platform_pos_x_ = x - carrier->x;
  }

  const double seat = carrier->y - height() + seat_depth;
  if (!carrier->orbits() && (stay_above_start_y || on_tile)) {
    // Smaller is higher: with a start at 150, a seat of 170 leaves the crate at 150, and a seat of
    // 130 lifts it to 130.
    y = std::min(seat, stay_above_start_y ? start_.y : ground_y_);
  } else if (carrier->orbits() || !lands_loosely_ || y > carrier->y) {
    y = seat;
  }
}

QUORBEL_OBJECT(crate_body);

}  // namespace quorbel
