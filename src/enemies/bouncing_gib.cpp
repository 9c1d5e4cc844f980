/*
 * Throws, bounces and ends the loose pieces of big enemies. create() draws a piece's fall, speed
 * and bouncing time at random within the limits of its style(), and step() checks for ground
 * before applying gravity. While bouncing_timer runs a landing throws the piece up again; after
 * that the next one bursts it.
 */
#include "enemies/bouncing_gib.h"

#include <utility>

#include "enemies/projectile.h"
#include "frame/sounds.h"
#include "stage/puff.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr int most_drift = 24;  // units
constexpr int weakest_bounce = 50;
constexpr int strongest_bounce = 64;
constexpr int most_spin = 50;
constexpr double splash_reach = 16;
constexpr sprite_id rising_jelly = "spr_boss_8_gibs_left"_sprite;
constexpr sprite_id falling_jelly = "spr_boss_8_gibs_right"_sprite;

}  // namespace

gravity debris_gravity(random_stream& dice, int least_cap, int most_cap) {
  return {.cap = units(dice.between(least_cap, most_cap))};
}

double debris_bounce(random_stream& dice) {
  // Both ends are negative because up is negative.
  return units(dice.between(-strongest_bounce, -weakest_bounce));
}

void bouncing_gib::create(world& w) {
  const gib_style own = style();
  fall_ = debris_gravity(w.whimsy, own.least_cap, own.most_cap);
  vspeed = debris_bounce(w.whimsy);
  hspeed = units(w.whimsy.between(-most_drift, most_drift));
  if (own.spins) turning_speed = w.whimsy.between(-most_spin, most_spin);
  mask_turns = false;
  // With no timer set the first landing already bursts the piece. The default style gives 0.5 to
  // 1.5 seconds of bouncing.
  if (own.longest > 0) {
    timers.set(bouncing_timer, seconds(w.whimsy.between(own.shortest, own.longest) / 100.0));
  }
}

void bouncing_gib::step(world& w) {
  // Only a falling piece lands; one that has just bounced may still be touching the ground.
  if (vspeed > 0 && ground_under(w, *this)) {
    if (!timers.running(bouncing_timer)) return burst_projectile(w);
    vspeed = debris_bounce(w.whimsy);
    play_sound(w, style().bounce_sound);
  }
  if (ground_ahead(w, *this)) return burst_projectile(w);
  fall_.act_on(*this);
  angle += turning_speed * spin_scale;
  if (lost_outside_room(w, *this, /*falls=*/true)) w.remove(*this);
}

void bouncing_gib::burst_projectile(world& w) {
  // Several causes can burst a piece in the same frame, but crumbs and sound must come once.
  if (removed()) return;
  scatter_crumbs(w, *this, style().puffs);
  play_sound(w, style().end_sound);
  w.remove(*this);
}

void bouncing_gib::splash(world& w, sprite_id puffs) {
  if (std::exchange(splashed_, true)) return;
  play_sound(w, "snd_splash"_sound);
  puff_splash(w, {x + 1, bounds().bottom - puff::half_size}, splash_reach, {puffs});
}

QUORBEL_OBJECT(bouncing_gib);

void boss8_gibs::describe(kind<boss8_gibs>& k) { k.sprite(rising_jelly); }

void boss8_gibs::step(world& w) {
  bouncing_gib::step(w);
  // At the very top of its arc, with no speed, it keeps the look it had.
  if (vspeed != 0) sprite = vspeed > 0 ? falling_jelly : rising_jelly;
}

QUORBEL_OBJECT(boss8_gibs);

}  // namespace quorbel
