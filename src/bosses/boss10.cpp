/*
 * Runs a drifting boss, the fish he spits, and the rockets and hatches that can hurt him. Once the
 * fight begins, fight() keeps him inside a rectangle read from markers, while a repeating timer
 * decides when he stops to spit. A completed button group makes a hatch launch a rocket; its
 * contact with him bursts the rocket on one side and reaches touch_hazard() on the other. Each hit
 * raises walk_speed, which later bounces and recover() turn into motion, and the last hit goes to
 * shatter().
 */
#include "bosses/boss10.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bosses/boss_debris.h"
#include "bosses/boss_markers.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "mechanics/lock_key.h"
#include "mechanics/rocket.h"
#include "stage/effects.h"
#include "stage/feedback.h"
#include "stage/hero_body.h"
#include "stage/puff.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr boss_values own_values{
    .number = 10,
    .health = 4,
    .hard_health = 7,
    .walk_speed = 10,
    .hard_walk_factor = 1.32,
    .talk =
        "Excuse me. Has a little radish swum by? Armbands, goggles, a great many "
        "questions?|Swum BY? He swam right up to my jar, squashed his nose on the glass and "
        "TAPPED. Tap, tap, tap! For an hour!|I'm so sorry. He taps on everything. Fish tanks, "
        "windows, his sister.|I am Commodore Gherkin, master of the deep, captain of the finest "
        "pickling jar ever to sink. Nobody taps on the Commodore!|It's a lovely jar. Could I just "
        "get past it?|There is a SIGN. \"Please do not tap on the glass.\" I wrote it myself. In "
        "brine.|He can't read yet. He can only tap.|Then the next radish who comes near my glass "
        "gets a herring in the face. My crew are ready, and very slippery.|Please don't throw the "
        "fish. He'll only want to keep one.|Enough! Stand back, landlubber. The Commodore's lid is "
        "ON, and it is STAYING on!|Then I'll have it off. Opening jars is the one thing everybody "
        "in my house still lets me do.",
    .talks_to_possum = false,
    .waits_for_landing = true,
};

constexpr two_ways idle_looks{"spr_boss_10_left"_sprite, "spr_boss_10_right"_sprite};
constexpr two_ways spit_looks{"spr_boss_10_left_shoot"_sprite, "spr_boss_10_right_shoot"_sprite};
constexpr two_ways hurt_looks{"spr_boss_10_left_hurt"_sprite, "spr_boss_10_right_hurt"_sprite};
constexpr sprite_id turn_look = "spr_boss_10_turn"_sprite;

constexpr sprite_id left_fish = "spr_boss_10_fish_left"_sprite;
constexpr sprite_id right_fish = "spr_boss_10_fish_right"_sprite;

// The herrings leave his spout a little below his top, one to each side of his middle.
constexpr double fish_drop = 56;
// The offsets place each fish's left edge, not its middle, so they are not mirror images.
constexpr double left_fish_offset = -24;
constexpr double right_fish_offset = 20;
constexpr double left_fish_throw = 12;  // units
constexpr double right_fish_throw = 12;
constexpr double left_fish_rise = 45;
constexpr double right_fish_rise = 35;
constexpr double brine_drop = 18;
constexpr int brine_spread = 32;

constexpr point smoke_offset{-8, -8};  // from the rocket's bottom middle

// Seeds of his own, one for each kind of choice.
constexpr std::uint64_t spits_seed = 0x6e7b1c5ea5ULL;
// Separate streams keep the number of spit ticks that have passed from changing the courses drawn
// after hits.
constexpr std::uint64_t courses_seed = 0xc0de10f15bULL;

}  // namespace

void boss10::describe(kind<boss10>& k) {
  // The corner anchor replaces the floor anchor of the shared boss: the bounds and the spit below
  // take x and y as his top-left.
  k.sprite(idle_looks.left).sits(anchor::corner);
  k.contact(&boss10::touch_hazard);
}

void boss10::create(world& w) {
  boss::create(w);
  spits_ = random_stream(spits_seed);
  courses_ = random_stream(courses_seed);
  // The first tick is counted from his making, so when the fight opens the next one may be
  // anywhere from 1 to 84 frames off.
  timers.set(spit_timer, spit_every);
}

// His markers may be placed after him. Without one, the room's side serves.
void boss10::room_started(world& w) {
  const auto* left_end = w.first<boss_boundary_left>();
  const auto* right_end = w.first<boss_boundary_right>();
  const auto* roof = w.first<boss_boundary_top>();
  const auto* floor = w.first<boss_boundary_bottom>();
  // The limits reach 16 pixels into the markers. A left marker at x 0 and 32 wide gives 16; a
  // right marker at x 1248 gives 1264.
  boundary_left = left_end != nullptr ? left_end->x + left_end->width() - marker_overlap : 0;
  boundary_right = right_end != nullptr ? right_end->x + marker_overlap : w.room().width;
  boundary_top = roof != nullptr ? roof->y + roof->height() - marker_overlap : 0;
  boundary_bottom = floor != nullptr ? floor->y + marker_overlap : w.room().height;
}

// A spit lasts 18 frames of cheeks, 6 of the spitting look and 60 after the fish, 84 in all, which
// is also the gap between ticks. So its end and the next tick fall on the same frame. Were the
// spit ended first, that tick could start another at once; with `shoot` still set, the tick is
// refused, and then the spit ends.
void boss10::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case spit_end_timer:
      // The tick that comes due on this frame is taken first, while the spit still holds him.
      if (timers.remaining(spit_timer) == 1) {
        spit_ends_on_tick_ = true;
      } else {
        end_spit();
      }
      break;
    case spit_fish_timer: spit(w); break;
    case spit_look_timer:
      play(spit_looks(face_left));
      timers.set(spit_fish_timer, spit_frames);
      break;
    case turn_timer: play(idle_looks(face_left)); break;
    case spit_timer:
      tick(w);
      timers.set(spit_timer, spit_every);
      // The exchange clears the flag as it reads it, so one delayed ending is not repeated on
      // later ticks.
      if (std::exchange(spit_ends_on_tick_, false)) end_spit();
      break;
    // The entry, start, flash and recovery timers belong to the shared boss; without this
    // hand-over he would neither talk nor start to fight.
    default: boss::on_timer(w, timer);
  }
}

// He sets off up and to the left, half as fast vertically as sideways, a ratio that the bounces
// and recover() keep.
void boss10::begin_fight(world& /*w*/) {
  hspeed = -walk_speed;
  vspeed = -walk_speed / 2;
}

void boss10::fight(world& /*w*/) {
  if (dead) return;
  keep_within_bounds();
  settle_look();
}

// He bounces off the sides of his rectangle, always at his walking pace of the moment.
void boss10::keep_within_bounds() {
  // Speeds are assigned, not negated, so a bounce points inward however he got there, and picks up
  // a walk_speed that a hit has changed. It also turns him back down when a hit has thrown him
  // into the roof.
  if (y < boundary_top) {
    y = boundary_top;
    vspeed = walk_speed / 2;
  }
  // y is his top, so his height comes off the floor limit: with the floor at 900 and a height of
  // 128, he is stopped at 772.
  if (y > boundary_bottom - height()) {
    y = boundary_bottom - height();
    vspeed = -walk_speed / 2;
  }
  if (x < boundary_left) {
    x = boundary_left;
    hspeed = walk_speed;
  }
  if (x > boundary_right - width()) {
    x = boundary_right - width();
    hspeed = -walk_speed;
  }
}

// He faces the way he drifts, and turns to do it; a spit holds his facing, and a hurt look and a
// spit run their course first.
void boss10::settle_look() {
  // While he is stopped to spit, hspeed does not tell which way he was heading, so the facing is
  // left alone.
  if (!shoot) face_left = hspeed < 0;
  // The turning look counts as the right side; otherwise the turn and its timer would start afresh
  // each frame and not finish.
  const bool own_side = sprite == idle_looks(face_left) || sprite == spit_looks(face_left) ||
                        sprite == hurt_looks(face_left) || sprite == turn_look;
  if (!own_side) {
    play(turn_look);
    timers.set(turn_timer, turn_frames);
  }
  // A spit look ends with its animation, a hurt look when recover() clears `hurt`. Each gives way
  // to the idle look of its own side.
  if (spit_looks.has(sprite) && on_last_frame()) {
    play(idle_looks(sprite == spit_looks.left));
  } else if (hurt_looks.has(sprite) && !hurt) {
    play(idle_looks(sprite == hurt_looks.left));
  }
}

// Every tick draws its chance, fight or not, so that each tick has the same draw in every attempt.
void boss10::tick(world& /*w*/) {
  // Of the results 1, 2 and 3, just 3 is a spit. The draw stays above the checks so that a refused
  // tick still uses up its number.
  const bool spits = spits_.between(1, spit_chances) == spit_chances;
  if (!go || hurt || dead || !spits || shoot) return;
  shoot = true;
  // The speeds are saved before halt(), since end_spit() puts them back to send him on along the
  // same course.
  old_x_speed = hspeed;
  old_y_speed = vspeed;
  halt();
  timers.set(spit_look_timer, cheeks_frames);
}

void boss10::spit(world& w) {
  // The timers set by a tick can still come due after his death, so this is checked again here.
  if (dead) return;
  play_sound(w, "snd_splash"_sound);
  // With x 600 and a width of 128 the middle is 664: the fish start at x 640 and 684, and the
  // drops spread over 632 to 696.
  const double middle = x + width() / 2;
  auto& left = w.create<boss10_fish>({middle + left_fish_offset, y + fish_drop}, depth + 1);
  left.sprite = left_fish;
  left.hspeed = -units(left_fish_throw);
  left.vspeed = -units(left_fish_rise);
  auto& right = w.create<boss10_fish>({middle + right_fish_offset, y + fish_drop}, depth + 1);
  right.sprite = right_fish;
  right.hspeed = units(right_fish_throw);
  right.vspeed = -units(right_fish_rise);
  scatter_gibs<boss4_drop>(w, spit_drops, {middle - brine_spread, y + brine_drop}, 2 * brine_spread,
                           depth + 1);
  timers.set(spit_end_timer, after_spit_frames);
}

void boss10::end_spit() {
  shoot = false;
  hspeed = old_x_speed;
  vspeed = old_y_speed;
}

// Whatever harms, harms him, his own herrings aside. A hit throws him straight up, and for a second
// nothing else can touch him.
void boss10::touch_hazard(world& w, hazards& hazard) {
  // `hurt` is set by take_hit() and cleared by recover(), so a second rocket within those 60
  // frames costs him no health.
  if (!go || hurt || dead || !hazard.deadly()) return;
  if (dynamic_cast<boss10_fish*>(&hazard) != nullptr) return;
  // From 10 units a hit gives 11.5 and the recovery adds 2, making 13.5; the next hit multiplies
  // that. In hard mode 13.2 becomes 15.84, then 17.84.
  walk_speed *= globals(w).hard_mode ? hard_speed_up : speed_up;
  hspeed = 0;
  vspeed = -units(hurt_rise);
  const bool last = take_hit(w, /*rumbles=*/false);
  play(hurt_looks(face_left));
  if (last) return shatter(w);
  // This uses the shared recovery timer without reel(): boss::on_timer() catches it and calls the
  // recover() below. The last hit returns before this line.
  timers.set(recover_timer, hurt_frames);
}

// He sets off on a new diagonal, quicker again.
void boss10::recover(world& /*w*/) {
  // The shared recover() is replaced, not called, so `hurt` must be cleared here or he could not
  // be hit again.
  hurt = false;
  walk_speed += units(recovery_gain);
  // Two draws are made per recovery, sideways first. Swapping or skipping one would change each
  // course after it.
  const bool left = courses_.between(1, 2) == 1;
  const bool up = courses_.between(1, 2) == 1;
  hspeed = toward(left, walk_speed);
  vspeed = toward(up, walk_speed / 2);
}

void boss10::shatter(world& w) {
  dead = true;
  // The exchange lets the key, the debris and the removal happen once, even if this is entered
  // again.
  if (std::exchange(dead_on_ground, true)) return;
  for (boss10_fish& fish : w.all<boss10_fish>()) fish.pop_boss10_fish(w);
  rumble_from(w, *this, sided_rumble::cannon);
  lock_key& key = leave_key(w, *this, key_entrance::still);
  // The key is moved down but not up: one at y 600 sinks to 928, one at 940 stays. The 18 frames
  // of sinking fit within the 39 that a still key waits before it hovers.
  if (key.y < key_floor) {
    w.tweens.move_to(key, {key.x, key_floor}, key_frames, curve::quad_in_out);
  }
  scatter_gibs<boss4_drop>(w, glass_pieces, position(), glass_spread, depth);
  scatter_gibs<boss4_shard>(w, glass_pieces, position(), glass_spread, depth);
  play_sound(w, "snd_glass_smash"_sound);
  shake_camera(w, shatter_shake);
  // die() also sinks the boss buttons, so no further group can be completed by pressing them.
  die(w);
  w.remove(*this);
}

const boss_values& boss10::values() const { return own_values; }

QUORBEL_OBJECT(boss10);

void boss10_fish::describe(kind<boss10_fish>& k) { k.sprite(left_fish); }

void boss10_fish::create(world& /*w*/) { mask_turns = false; }

// Direction is read from the sprite, not the speed, so spit() must give the right-hand fish its
// sprite before its first step. Anything but that sprite flies left.
bool boss10_fish::flies_left() const { return sprite != right_fish; }

// It looks one move ahead, down and then across. The spit is slower than its swim: that first pace
// serves only the first frame's looks.
void boss10_fish::step(world& w) {
  const box edges = bounds();
  if (vspeed > 0) {
    // The probe reaches just past the next move: falling at 5.3 it looks 7 pixels below its bottom
    // edge, at both corners.
    const double below = edges.bottom + std::ceil(vspeed) + 1;
    if (w.solid_at(edges.left, below) || w.solid_at(edges.right, below)) {
      // The bounce has to come before the wall test below, which uses the new upward speed; with
      // the old one, the floor itself would burst the fish.
      vspeed = -units(bounce);
      if (on_screen(w, *this)) {
        play_sound(w, "snd_bounce"_sound);
        rumble_from(w, *this, sided_rumble::small_thud);
      }
    }
  }
  if (w.overlaps<walls>(*this, 0, vspeed)) return burst_projectile(w);
  // The leading edge is probed at top and bottom: moving right at 4 with its right edge at 300, it
  // looks at x 304.
  const double ahead = (hspeed > 0 ? edges.right : edges.left) + hspeed;
  if (w.solid_at(ahead, edges.top) || w.solid_at(ahead, edges.bottom)) {
    return burst_projectile(w);
  }
  // The corner probes can miss a wall that meets the side between them; the whole shape is tested
  // for that.
  if (w.overlaps<walls>(*this, hspeed, 0)) return burst_projectile(w);
  const bool left = flies_left();
  hspeed = toward(left, units(swim));
  turning_speed = static_cast<int>(toward(left, spin));
  // The fall gains speed each frame up to the cap; the minimum leaves upward, negative speeds
  // uncapped.
  vspeed = std::min(vspeed + acceleration(2), units(fastest_fall));
  angle += turning_speed * spin_scale;
}

void boss10_fish::pop_boss10_fish(world& w) {
  // A fish that has already burst may still be met in the boss's loop; it must not scatter crumbs
  // twice.
  if (removed()) return;
  scatter_crumbs(w, *this);
  w.remove(*this);
}

QUORBEL_OBJECT(boss10_fish);

void fish_rocket::describe(kind<fish_rocket>& k) {
  k.sprite("spr_fish_rocket"_sprite);
  k.contact(&fish_rocket::touch_stop)
      .contact(&fish_rocket::touch_boss)
      .contact(&fish_rocket::touch_hero);
}

void fish_rocket::touch_stop(world& w, rocket_stop& /*marker*/) { burst_projectile(w); }
// The rocket bursts against him whether or not the hit counts, so one that meets him while he is
// hurt is spent for nothing.
void fish_rocket::touch_boss(world& w, boss10& /*target*/) { burst_projectile(w); }
void fish_rocket::touch_hero(world& w, hero_body& /*hero*/) { burst_projectile(w); }

void fish_rocket::create(world& /*w*/) {
  vspeed = -units(climb);
  timers.set(smoke_timer, smoke_frames);
}

void fish_rocket::on_timer(world& w, timer_id timer) {
  if (timer != smoke_timer) return;
  const point tail{x + width() / 2, y + height()};
  // The tail is the bottom middle of the rocket, and the puff goes one depth further than the
  // rocket's own.
  send_puff(w, tail + smoke_offset, {}, {"spr_puff_smoke2"_sprite, depth + 1}).vspeed =
      -units(smoke_rise);
  // The timer sets itself again, which keeps the trail going until the rocket is removed.
  timers.set(smoke_timer, smoke_frames);
}

// One that rises out of the room without meeting a stop is simply gone.
void fish_rocket::end_step(world& w) {
  if (lost_outside_room(w, *this)) w.remove(*this);
}

void fish_rocket::burst_projectile(world& w) {
  // Touching a stop and the boss in the same frame calls this twice; the flag lets one explosion
  // through.
  if (std::exchange(stopped, true)) return;
  explode_at(w, *this);
  play_sound(w, "snd_explode"_sound);
  shake_camera(w, explosion_shake);
  w.remove(*this);
}

QUORBEL_OBJECT(fish_rocket);

void fish_rocket_hatch::describe(kind<fish_rocket_hatch>& k) {
  k.sprite("spr_fish_rocket_hatch"_sprite).depth(layers::ground - 1);
}

void fish_rocket_hatch::set_off(world& w, const boss_button& /*group*/) { launch_fish_rocket(w); }

void fish_rocket_hatch::launch_fish_rocket(world& w) {
  // This `go` means that the hatch is loading, unlike the boss's own. A group completed in those
  // 30 frames is dropped, not queued.
  if (go) return;
  go = true;
  timers.set(reload_timer, reload_frames);
  timers.set(steam_timer, steam_frames);
  play_sound(w, "snd_reload"_sound);
  // A hatch at x 500 and 96 wide has its middle at 548, so the rocket's left edge goes to 509.
  w.create<fish_rocket>({x + width() / 2 - rocket_half, y}, layers::instances);
}

void fish_rocket_hatch::on_timer(world& w, timer_id timer) {
  if (timer == steam_timer) play_sound(w, "snd_machine_steam"_sound);
  if (timer == reload_timer) go = false;
}

QUORBEL_OBJECT(fish_rocket_hatch);

}  // namespace quorbel
