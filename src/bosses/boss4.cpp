#include "bosses/boss4.h"

#include <algorithm>
#include <limits>

#include "bosses/boss_debris.h"
#include "bosses/boss_effects.h"
#include "bosses/boss_markers.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "mechanics/lock_key.h"
#include "stage/feedback.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

constexpr boss_values own_values{
    .number = 4,
    .health = 4,
    .hard_health = 5,
    .walk_speed = 10,
    .hard_walk_factor = 1.1,
    .talk =
        "Excuse me. Has a little radish come down this hole? Muddy knees, sticky grin, won't "
        "wear a hat?|Has he! He picked me up and SHOOK me, like a rattle, and ran off giggling! "
        "Now I can't stop BOUNCING!|Oh dear. I'm so sorry. He does that. To bottles, to piggy "
        "banks, and once to his grandad.|I am Sir Fizzwick, the finest ginger fizz in all the "
        "caves, and I have been shaken to the bottom of my cork!|Could you try to settle down? "
        "Deep breaths, perhaps?|Bottles do not BREATHE, sir. We FIZZ. And the more I fizz, the "
        "more I bounce, and the more I bounce...|...the more you fizz. I see. Could you bounce a "
        "little to one side, so that I can get past?|Nobody gets past until the fizz is out of "
        "me. Stand back, sir. I am going to BLOW!|Wait! If you pop your top down here, who's going "
        "to clean it all up?|Not me. I shall be in forty pieces. That is rather the point of "
        "blowing.|Fine. But I've brought a towel. I always bring a towel. I have a small son.",
};

constexpr two_ways bounce_looks{"spr_boss4_left_bounce"_sprite, "spr_boss4_right_bounce"_sprite};
constexpr two_ways hurt_looks{"spr_boss4_left_hurt"_sprite, "spr_boss4_right_hurt"_sprite};
constexpr sprite_id turn_look = "spr_boss4_turn"_sprite;

constexpr double landing_shake = 0.8;
constexpr double shatter_shake = 1.6;

}  // namespace

void boss4::describe(kind<boss4>& k) {
  k.sprite(bounce_looks.left);
  k.contact(&boss4::touch_hazard);
}

void boss4::create(world& w) {
  boss::create(w);
  frame = frame_count() - 1;  // he waits standing tall
  timers.set(watch_timer, watch_frames);
}

// His markers may be placed after him. Without them the arena has no ends.
void boss4::room_started(world& w) {
  const auto* left_end = w.first<boss_boundary_left>();
  const auto* right_end = w.first<boss_boundary_right>();
  boundary_left =
      left_end != nullptr ? left_end->x + left_end->width() : std::numeric_limits<double>::lowest();
  boundary_right = right_end != nullptr ? right_end->x : std::numeric_limits<double>::max();
}

void boss4::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case hop_timer: hop(); break;
    case watch_timer:
      look_round(w);
      timers.set(watch_timer, watch_frames);
      break;
    case heel_timer:
    case about_timer:
      if (hurt) break;  // a hurt hop is straight
      sprite = bounce_look();
      hspeed = toward(face_left, walk_speed);
      break;
    case shatter_timer: shatter(w); break;
    default: boss::on_timer(w, timer);
  }
}

void boss4::begin_fight(world& /*w*/) { play(bounce_looks.left); }

void boss4::step(world& w) {
  const bool floor_found = find_floor();
  if (go && !dead) {
    if (!floor_found) {
      on_ground = false;
    } else if (vspeed >= 0 && !on_ground) {
      land(w);
    }
  }
  // A look round sets him sliding along his floor before his fight too, so his bounds hold him
  // from the first.
  if ((go || hspeed != 0) && !dead) keep_within_bounds();
  if (go && !on_ground && !dead_on_ground) {
    vspeed = std::min(vspeed + acceleration(2), fall_cap);
  }
  boss::step(w);
  if (bounce_looks.has(sprite)) hold_last_frame();
}

// He never goes below the line on which he was placed.
bool boss4::find_floor() {
  if (y < starting_y) return false;
  y = starting_y;
  if (!dead || dead_on_ground) return true;
  vspeed = 0;
  dead_on_ground = true;
  flash_white = true;
  timers.cancel(flash_timer);
  timers.set(shatter_timer, shatter_frames);
  return true;
}

void boss4::land(world& w) {
  on_ground = true;
  hurt = false;
  halt();
  play_sound(w, "snd_big_thud"_sound);
  thud_rumble(w);
  shake_camera(w, landing_shake);
  thrown_wide_puffs(w, *this);
  play(bounce_look());
  timers.set(hop_timer, stand_frames);
}

void boss4::keep_within_bounds() {
  const box edges = bounds();
  if (face_left ? edges.left > boundary_left : edges.right < boundary_right) return;
  face_left = !face_left;
  play(turn_look);
  timers.set(about_timer, about_frames);
}

// A hit in his standing frames does not stop the hop that was coming: it only takes him higher.
void boss4::hop() {
  if (dead) return;
  on_ground = false;
  vspeed = -units(hop_speed);
  hspeed = toward(face_left, walk_speed);
}

// The hero has got round behind him: he stops where he is and faces him, and then drifts toward him
// at his walk speed, along his floor if his fight has not begun.
void boss4::look_round(world& w) {
  const hero_body* him = hero(w);
  if (hurt || him == nullptr) return;
  const double his_middle = him->x + him->width() / 2;
  const double own_middle = x + width() / 2;
  const bool behind =
      face_left ? his_middle > own_middle + behind_reach : his_middle < own_middle - behind_reach;
  if (!behind) return;
  hspeed = 0;
  face_left = !face_left;
  play(turn_look);
  timers.set(heel_timer, heel_frames);
}

// He is thrown straight up, and cannot be hurt again until he comes down.
void boss4::touch_hazard(world& w, hazards& hazard) {
  if (!go || hurt || dead || !hazard.deadly()) return;
  walk_speed *= hit_speed_up;
  hspeed = 0;
  vspeed = -units(hurt_hop_speed);
  on_ground = false;
  if (take_hit(w, /*rumbles=*/false)) return die(w);
  play(hurt_looks(face_left));
}

void boss4::shatter(world& w) {
  leave_key(w, *this, key_entrance::still);
  scatter_gibs<boss4_drop>(w, pieces, position(), piece_spread, depth);
  scatter_gibs<boss4_shard>(w, pieces, position(), piece_spread, depth);
  play_sound(w, "snd_glass_smash"_sound);
  shake_camera(w, shatter_shake);
  w.remove(*this);
}

sprite_id boss4::bounce_look() const { return bounce_looks(face_left); }

const boss_values& boss4::values() const { return own_values; }

QUORBEL_OBJECT(boss4);

}  // namespace quorbel
