// How a charger stands, lands and runs into things.

#include "enemies/charger.h"
#include "enemies/sick_sundae.h"
#include "hazards/dust.h"
#include "hazards/falling_blocks.h"
#include "mechanics/crates.h"
#include "stage/feedback.h"

namespace quorbel {
namespace {

constexpr point rebound_speed{units(14), units(30)};
constexpr double stun_frames = 12;
constexpr double thud_shake = 0.8;
constexpr int ankle_height = 2;

// A wall that is passable at the moment is skipped, so she goes through it as if it were not
// there.
bool meets_shut_wall(const world& w, const instance& thing, double dx, double dy) {
  const box moved = thing.bounds(dx, dy);
  for (const walls& wall : w.all<walls>()) {
    if (wall.bounds().overlaps(moved) && !wall.passable()) return true;
  }
  return false;
}

// If the frame's `motion`, along one axis, would take it into something, moves it flush against
// that. `meets(dx, dy)` tells whether it would be inside at that offset.
template <class Meets>
bool close_up(instance& mover, point motion, Meets meets) {
  // The whole motion is tested first, and the pixel steps are taken only if it would end inside
  // something. With a motion of 9 and an obstacle 4 pixels away, she is walked up to it one pixel
  // at a time, instead of being left short or inside.
  if (!meets(motion.x, motion.y)) return false;
  const int dx = sign(motion.x);
  const int dy = sign(motion.y);
  step_pixels(mover, dx, dy, [&] { return meets(dx, dy); });
  return true;
}

bool close_up_to_wall(const world& w, instance& mover, point motion) {
  return close_up(mover, motion,
                  [&](double dx, double dy) { return meets_shut_wall(w, mover, dx, dy); });
}

template <class Family>
bool close_up_to(const world& w, instance& mover) {
  return close_up(mover, {mover.hspeed, 0},
                  [&](double dx, double dy) { return w.overlaps<Family>(mover, dx, dy); });
}

}  // namespace

// The floor comes first because landing sets vspeed to zero, and the test below takes a vspeed
// other than zero to mean that she is in the air. The sundae is looked for from where the walls
// have left her, but with the speed she came with, before a rebound can turn it round. In
// quicksand she is still kept out of solid things, but neither rebounds nor queues.
void charger::keep_footing(world& w) {
  const bool landed = meet_floor_and_ceiling(w);
  const int wall_side = meet_walls(w);
  const instance* sister = w.first_overlap<sick_sundae>(*this, hspeed);
  if (in_quicksand_) return;

  // In mid-air a wall merely stops her. With no vertical speed she is thrown back, unless she is
  // wandering.
  if (wall_side != 0 && vspeed != 0) {
    hspeed = 0;
  } else if (wall_side != 0 && !wander_) {
    rebound(w, wall_side < 0, landed);
  }
  queue_behind(sister);
  // A rebound in this same frame leaves `landed` true but has just set vspeed to -30 units, which
  // is not above -5, so the hop goes on. The next landing finds vspeed at zero and ends it.
  if (landed && bounce_ && vspeed > -brisk) {
    bounce_ = false;
    hspeed = 0;
  }
}

// Returns whether she has landed. Standing on a sundae does not count.
bool charger::meet_floor_and_ceiling(world& w) {
  const box edges = bounds();
  const int reach = round_up(vspeed);
  const auto ground_at = [&](int level) {
    // The right-hand probe is one pixel in from the edge, so that ground beside her is not taken
    // for ground beneath her.
    return w.solid_at(edges.left, level + reach) || w.solid_at(edges.right - 1, level + reach);
  };
  bool landed = ground_at(edges.bottom);
  if (landed || ground_at(edges.top)) vspeed = 0;
  if (close_up_to_wall(w, *this, {0, vspeed}) || (small() && land_on_platform(w))) {
    vspeed = 0;
    landed = true;
  }
  if (w.overlaps<sick_sundae>(*this, 0, vspeed)) vspeed = 0;
  return landed;
}

bool charger::land_on_platform(const world& w) {
  const box moved = bounds(0, vspeed);
  const int feet = bounds().bottom;
  for (const platforms& platform : w.all<platforms>()) {
    // A platform whose top is already above her feet is ignored, so she can rise through it. With
    // feet at 100, a top at 110 and a vspeed of 15, she overlaps it and is set down on 110.
    if (platform.y < feet || !platform.bounds().overlaps(moved)) continue;
    y = platform.y - height();
    return true;
  }
  return false;
}

// Returns the side on which something stops her: -1, 1 or neither.
int charger::meet_walls(const world& w) {
  const box edges = bounds();
  const double front = (hspeed > 0 ? edges.right : edges.left) + hspeed;
  // The lower probe is 2 pixels above her feet, or the floor she stands on would pass for a wall.
  if (w.solid_at(front, edges.top) || w.solid_at(front, edges.bottom - ankle_height)) {
    return hspeed > 0 ? 1 : -1;
  }
  const bool stopped = close_up_to_wall(w, *this, {hspeed, 0}) ||
                       (small() && (close_up_to<chase_hotdog_blocker>(w, *this) ||
                                    close_up_to<falling_blocks>(w, *this))) ||
                       close_up_to<crates>(w, *this);
  if (!stopped) return 0;
  return hspeed < 0 ? -1 : 1;
}

// Here `toward` turns her speed into speed against the wall: -18 units with the wall on the left
// gives 18, which is above `brisk`, so there is a thud. She leaves at 14 units away from the wall,
// and hops only if she was on the ground.
void charger::rebound(world& w, bool wall_on_left, bool on_ground) {
  if (on_ground) {
    if (on_screen_ && !timers.running(stun_timer) && toward(wall_on_left, hspeed) > brisk) {
      shake_camera(w, thud_shake);
      rumble_from(w, *this, sided_rumble::small_thud);
      play_sound(w, "snd_thud"_sound);
      send_puff(w, puff_corner({wall_on_left ? x : x + width(), centre().y}), {},
                {.depth = front_depth});
    }
    vspeed = -rebound_speed.y;
    bounce_ = true;
    show(pose::idle, wall_on_left);
    timers.set(stun_timer, stun_frames);
  }
  hspeed = -toward(wall_on_left, rebound_speed.x);
}

// A sundae on a new side stops her whichever way she is going. After that only movement towards
// that side is stopped, so she can still walk away. Null clears the side.
void charger::queue_behind(const instance* sister) {
  int side = 0;
  if (sister != nullptr) side = sister->x < x ? -1 : 1;
  if (side != 0 && side != blocked_side_) hspeed = 0;
  blocked_side_ = side;
  stop_if_blocked();
}

void charger::stop_if_blocked() {
  // With no side blocked this matches only a speed that is already zero, so it changes nothing.
  if (sign(hspeed) == blocked_side_) hspeed = 0;
}

}  // namespace quorbel
