/*
 * Moves a pacing boss through its fight, from the walk to the drop into a pit and the landing
 * after a hit. fight() runs each frame's steps in a fixed order, and `fall`, `hurt` and
 * `no_gravity` decide which of them act. A hole sets `fall` and hangs the boss in the air,
 * drop_timer lets it go, thrown_from_pit() sends it back up, and land_hurt() clears the flags so
 * that it can walk again.
 */
#include "bosses/walking_boss.h"

#include <algorithm>

#include "bosses/boss_effects.h"
#include "frame/sounds.h"
#include "mechanics/switch_blocks.h"
#include "stage/feedback.h"

namespace quorbel {
namespace {

constexpr double landing_shake = 1;

}  // namespace

void walking_boss::create(world& w) {
  boss::create(w);
  // Without this the first hole test would sweep from 0 to x and could catch a hole that the boss
  // never crossed.
  previous_x_ = x;
}

void walking_boss::on_timer(world& w, timer_id timer) {
  switch (timer) {
    // face_left was already flipped when the turn began, so this is the stride in the new
    // direction.
    case turn_timer: sprite = looks().walking(face_left); break;
    case deeper_timer: play(looks().falling_deeper(face_left)); break;
    case drop_timer:
      no_gravity = false;
      vspeed = drop_speed;
      break;
    default: boss::on_timer(w, timer);
  }
}

bool walking_boss::is_hole(const switch_blocks& block) const {
  return !keeps_to_floor_line() && is<button_block>(block) && block.boss_hole_sensor;
}

bool walking_boss::closes_under_it(const switch_blocks& block) const {
  return is<button_block>(block);
}

void walking_boss::fight(world& w) {
  look_for_hole(w);
  walk(w);
  const bool grounded = fall_and_land(w);
  previous_x_ = x;
  if (!hurt) return;
  if (grounded) return land_hurt(w);
  // Thrown up above its floor line, it shuts the lids in every such frame, so that there is a
  // closed block to come down on.
  if (y < starting_y) {
    for (switch_blocks& block : w.all<switch_blocks>()) {
      if (closes_under_it(block)) block.reclose_switch_block();
    }
  }
}

// Whether the hole lies between where it stood last frame and where it stands now: at 2 pixels a
// frame and more it would step over a test for one point.
void walking_boss::look_for_hole(world& w) {
  const double from = std::min(previous_x_, x);
  const double to = std::max(previous_x_, x);
  for (switch_blocks& block : w.all<switch_blocks>()) {
    // Having gone from 100 to 103, it catches a hole at 102, which then becomes its x.
    if (!is_hole(block) || block.x < from || block.x > to || !block.passable()) continue;
    x = block.x;
    hspeed = 0;
    hold_boss_buttons(w, true);
    // A boss already hanging or dropping is still held at the hole's x, but its voice and timers
    // must not start afresh.
    if (fall) continue;
    vspeed = 0;
    play(looks().falling(face_left));
    // no_gravity keeps it over the hole until drop_timer, 30 frames on; the deeper look comes at
    // 24.
    fall = no_gravity = true;
    play_sound(w, "snd_boss_voice_e_high"_sound);
    timers.set(deeper_timer, deeper_frames);
    timers.set(drop_timer, hang_frames);
  }
}

void walking_boss::walk(world& w) {
  if (fall || hurt || dead) {
    hspeed = 0;
    return;
  }
  turn_at_walls(w);
  hspeed = toward(face_left, walk_speed);
}

void walking_boss::turn_at_walls(world& w) {
  const box edges = bounds();
  const double reach = wall_reach();
  const double front = face_left ? edges.left - reach : edges.right + reach;
  // The probe is 4 pixels above its bottom edge, so the floor it stands on doesn't count as a
  // wall.
  if (!w.solid_at(front, edges.bottom - wall_probe_height)) return;
  face_left = !face_left;
  play(looks().turning);
  timers.set(turn_timer, turn_frames);
  turned(w);
}

void walking_boss::begin_fight(world& /*w*/) {
  face_left = true;
  play(looks().walking.left);
}

void walking_boss::swing_round(const two_ways& turning) {
  // A turn still pending would put the walking look over this one before it had played.
  timers.cancel(turn_timer);
  play(turning(face_left));
  hspeed = 0;
}

void walking_boss::stride_after(const two_ways& look) {
  if (look.has(sprite) && on_last_frame()) play(looks().walking(face_left));
}

bool walking_boss::fall_and_land(world& w) {
  const gravity pull{.cap = gravity_speed};
  if (!keeps_to_floor_line()) {
    if ((fall || hurt) && !no_gravity) pull.act_on(*this);
    // A pit walker that is neither falling nor hurt is pulled down to its line if it is above it.
    if (!fall && !hurt && !dead && y < starting_y) y = starting_y;
  } else {
    if (y < starting_y) pull.act_on(*this);
    if (y > starting_y) y = starting_y, vspeed = 0;
  }
  // Rising or standing still is not a landing, so a hurt boss on its way up isn't settled at once.
  if (vspeed <= 0) return false;
  const int reach = std::max(1, round_up(vspeed));
  if (on_tiles(w, reach)) {
    // Closes the remaining gap pixel by pixel, since the probe may have found ground several
    // pixels below.
    step_pixels(
        *this, 0, 1, [&] { return on_tiles(w, 1); }, reach);
    settle();
    return true;
  }
  return land_on_walls(w);
}

// Under either of its bottom corners, `below` pixels down: at the depth of its next move.
bool walking_boss::on_tiles(const world& w, int below) const {
  const box edges = bounds();
  const int level = edges.bottom + below;
  return w.solid_at(edges.left, level) || w.solid_at(edges.right, level);
}

// It comes down on a closed lid only from above its floor line, unless it is dead.
bool walking_boss::land_on_walls(world& w) {
  if (!dead && y > starting_y) return false;
  const int reach = round_up(vspeed);
  for (walls& wall : w.all<walls>()) {
    if (wall.passable() || !overlaps(wall, 0, reach)) continue;
    step_pixels(
        *this, 0, 1, [&] { return overlaps(wall, 0, 1); }, reach);
    settle();
    return true;
  }
  return false;
}

// On the whole pixel on which its box already stands, so that it meets its floor line exactly.
void walking_boss::settle() {
  vspeed = 0;
  y = round_nearest(y);
}

void walking_boss::land_hurt(world& w) {
  // Cleared before hurt_landing(), which may remove the boss and so has to come last.
  fall = hurt = false;
  hold_boss_buttons(w, false);
  sprite = looks().walking(face_left);
  play_sound(w, "snd_big_thud"_sound);
  thud_rumble(w);
  shake_camera(w, landing_shake);
  landing_puffs(w, *this);
  hurt_landing(w);
}

QUORBEL_OBJECT(walking_boss);

void walking_boss::thrown_from_pit(world& w, const hazards& hazard) {
  // Points that are at rest don't count, nor does a second touch while the boss is still hurt from
  // the first.
  if (!go || hurt || dead || !hazard.deadly()) return;
  if (take_hit(w, /*rumbles=*/false)) {
    die(w);
    // The lower cap makes the dead boss come down more slowly than a live one.
    gravity_speed = pit_dead_fall_cap;
    vspeed = -pit_death_throw;
  } else {
    vspeed = -pit_hurt_throw;
  }
}

}  // namespace quorbel
