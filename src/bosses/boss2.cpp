#include "bosses/boss2.h"

#include <algorithm>

#include "bosses/boss_markers.h"
#include "frame/sounds.h"
#include "hazards/bursting_hazards.h"
#include "hazards/wall_cannon.h"
#include "stage/feedback.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr boss_values own_values{
    .number = 2,
    .health = 4,
    .hard_health = 4,
    .walk_speed = 12,
    .hard_walk_factor = 1.5,
    .talk =
        "Evening. Has a small radish bounced through here? Wearing a tea towel. Says she's a "
        "princess now.|HALT! You stand before LORD BOUNCELOT, mightiest castle in the land! "
        "Four turrets! A drawbridge! Walls of solid air!|You're a bouncy castle. I can hear "
        "your pump from here.|I am a FORTRESS! None shall pass! And nobody comes in with "
        "their shoes on!|Fine. But I've been up since five, and you're only booked until "
        "six.",
};

constexpr two_ways flying_looks{"spr_boss2_left"_sprite, "spr_boss2_right"_sprite};
constexpr two_ways bounce_looks{"spr_boss2_left_bounce"_sprite, "spr_boss2_right_bounce"_sprite};
constexpr two_ways hurt_looks{"spr_boss2_left_hurt"_sprite, "spr_boss2_right_hurt"_sprite};
constexpr sprite_id turn_look = "spr_boss2_turn"_sprite;
constexpr sprite_id spin_look = "spr_boss2_dead_spin"_sprite;

constexpr double puff_reach = 32;

}  // namespace

void boss2::describe(kind<boss2>& k) {
  k.sprite(flying_looks.left);
  k.contact(&boss2::touch_hazard);
}

// It bounces between the first markers of the room; without them, the room's own ends. It reads
// them once the room is made, since they may be placed after it.
void boss2::room_started(world& w) {
  const auto* left = w.first<boss_boundary_left>();
  const auto* right = w.first<boss_boundary_right>();
  boundary_left = left != nullptr ? left->x + left->width() : 0;
  boundary_right = right != nullptr ? right->x : double(w.room().width);
}

void boss2::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case hop_timer:
      on_ground = false;
      vspeed = -units(hop_speed);
      hspeed = toward(face_left, walk_speed);
      break;
    case turn_timer:
      // A turn that it finishes on the ground leaves the hop to set it going.
      if (on_ground) break;
      sprite = flying_looks(face_left);
      hspeed = toward(face_left, walk_speed);
      break;
    case drop_timer:
      // Off the ground, so that it comes down on its floor line even where the hit found it.
      no_gravity = false;
      on_ground = false;
      break;
    case spin_timer: play(spin_look); break;
    default: boss::on_timer(w, timer);
  }
}

// Its floor line comes first, before it has seen or heard anything of the hero.
void boss2::step(world& w) {
  grounded_ = keep_to_floor_line(w);
  if (removed()) return;
  boss::step(w);
  if (bounce_looks.has(sprite) || sprite == spin_look) hold_last_frame();
}

// At its floor line it stands on it, and a dead one turns into its remains there.
bool boss2::keep_to_floor_line(world& w) {
  if (y < starting_y) return false;
  if (!dead) {
    y = starting_y;
    return true;
  }
  w.create<boss2_dead>({x, starting_y}, depth);
  thud(w);
  w.remove(*this);
  return true;
}

const boss_values& boss2::values() const { return own_values; }

// It stands on its floor line but has not landed there: the first landing comes at once.
void boss2::begin_fight(world& /*w*/) { play(bounce_looks.left); }

void boss2::fight(world& w) {
  if (grounded_ && vspeed >= 0 && !on_ground && y > starting_y - landing_reach) land(w);
  if (!grounded_) on_ground = false;
  turn_at_bounds();
  if (!on_ground && !no_gravity) vspeed = std::min(vspeed + acceleration(2), fall_cap);
  // It comes down onto its floor line, not into the floor below it.
  if (vspeed > 0) vspeed = std::min(vspeed, starting_y - y);
}

void boss2::land(world& w) {
  on_ground = true;
  hurt = false;
  halt();
  if (landed_before) {
    thud(w);
  } else {
    landed_before = true;
  }
  play(bounce_looks(face_left));
  timers.set(hop_timer, stand_frames);
}

// The left bound at its left edge, the right one a little ahead of its right edge. Not while a
// hit holds it.
void boss2::turn_at_bounds() {
  if (hurt || dead) return;
  const box edges = bounds();
  const bool at_left = face_left && edges.left <= boundary_left;
  const bool at_right = !face_left && edges.right + right_lookahead >= boundary_right;
  if (!at_left && !at_right) return;
  face_left = !face_left;
  play(turn_look);
  timers.set(turn_timer, turn_frames);
}

// Whatever harms the hero harms it, and a shot bursts on it. It hangs where it was hit, and a hop
// or a turn that was coming is forgotten.
void boss2::touch_hazard(world& w, hazards& hazard) {
  if (!go || hurt || dead || !hazard.deadly()) return;
  walk_speed *= hit_speed_up;
  if (auto* shot = as<bursting_hazards>(&hazard)) shot->burst_projectile(w);
  halt();
  no_gravity = true;
  timers.cancel(hop_timer);
  timers.cancel(turn_timer);
  if (!take_hit(w, /*rumbles=*/false)) {
    play(hurt_looks(face_left));
    timers.set(drop_timer, hang_frames);
    return;
  }
  die(w);
  for (cannon_left& gun : w.all<cannon_left>()) gun.stand_down(w, cannon_retreat_frames);
  for (cannon_right& gun : w.all<cannon_right>()) gun.stand_down(w, cannon_retreat_frames);
  timers.set(spin_timer, spin_after_frames);
  timers.set(drop_timer, last_hang_frames);
}

// A heavy landing: a thud, a shake, and three puffs from its bottom edge, the middle one straight
// up and the others up and outward.
void boss2::thud(world& w) const {
  play_sound(w, "snd_big_thud"_sound);
  thud_rumble(w);
  shake_camera(w, thud_shake);
  const box edges = bounds();
  const double top = edges.bottom - puff::half_size;
  const puff_style style{.depth = 0};
  send_puff(w, {x, top}, {-puff_reach, -puff_reach}, style);
  send_puff(w, {x + width() / 2 - puff::half_size, top}, {0, -puff_reach}, style);
  send_puff(w, {x + width() - puff::half_size, top}, {puff_reach, -puff_reach}, style);
}

QUORBEL_OBJECT(boss2);

}  // namespace quorbel
