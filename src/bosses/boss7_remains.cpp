/*
 * Lets a hero who comes down on the empty bottle bounce off it, and runs the foreman thrown out of
 * it. Creating the bottle also creates the foreman and keeps a handle to him, through which each
 * full bounce makes him hop. A flag and two timers run in turn hold off the next bounce until the
 * bottle has its shape back. The foreman bounces at the height he started from until his own timer
 * has run out, and his next landing lays him flat.
 */
#include <algorithm>

#include "bosses/boss7.h"
#include "bosses/boss_effects.h"
#include "enemies/mustard_ball.h"
#include "frame/sounds.h"
#include "stage/feedback.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

constexpr sprite_id dead_left = "spr_boss7_dead_left"_sprite;
constexpr double first_shake = 0.8;
constexpr double settle_shake = 1.6;
constexpr point squashed{1.2, 0.8};

// Where its squirt leaves it, from its left edge and its top: the nozzle points the way it fell.
constexpr double nozzle_left = 6;
constexpr double nozzle_right = 90;
constexpr double nozzle_down = 76;

constexpr sprite_id foreman_bouncing = "spr_boss7_gibs_bounce"_sprite;
constexpr sprite_id foreman_flat = "spr_boss7_gibs_dead"_sprite;
constexpr double flat_shake = 0.6;

}  // namespace

void boss7_dead::describe(kind<boss7_dead>& k) {
  k.sprite(dead_left);
  k.contact(&boss7_dead::touch_hero);
}

void boss7_dead::create(world& w) {
  // The side is read from the sprite, so whoever makes the bottle has to choose it before this
  // runs.
  left_ = sprite == dead_left;
  auto& foreman = w.create<boss7_gibs>({x, y - foreman_height}, depth + 1, [](boss7_gibs& him) {
    him.vspeed = -units(foreman_throw);
    him.turning_speed = foreman_spin;
  });
  foreman_ = foreman;
  shake_camera(w, first_shake);
  rumble_from(w, *this, sided_rumble::big_thud);
  play_sound(w, "snd_big_thud"_sound);
  landing_puffs(w, *this);
  // At 18.6 frames this falls just after the 18-frame drop that the boss gives the bottle, so the
  // second thud comes once it has settled.
  timers.set(settle_timer, settle_frames);
}

void boss7_dead::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case settle_timer:
      shake_camera(w, settle_shake);
      play_sound(w, "snd_big_thud"_sound);
      landing_puffs(w, *this);
      break;
    case unsquash_timer:
      w.tweens.scale_to(*this, {1, 1}, return_frames, curve::bounce_out);
      timers.set(spring_timer, return_frames);
      break;
    default: springing = false;
  }
}

// Whoever comes down on it is stopped, and thrown up again unless it is still springing back.
void boss7_dead::touch_hero(world& w, hero_body& hero) {
  if (hero.vspeed <= 0) return;
  hero.vspeed = 0;
  if (springing) return;
  springing = true;
  hero.vspeed = -units(bounce_speed);
  hero.springing = hero.can_double_jump = true;
  play_sound(w, "snd_squirt"_sound);
  play_rumble(w, rumble::spring);
  w.tweens.scale_to(*this, squashed, squash_frames, curve::quad_in_out);
  // No new bounce starts for 24 frames: 6 of squash, then 18 of return, which the unsquash timer
  // begins.
  timers.set(unsquash_timer, squash_frames);

  const double left_edge = x - width() / 2;
  // Here x is the bottle's middle and y its bottom, so both are taken back to the top-left corner
  // before the nozzle is added.
  const point nozzle{left_edge + (left_ ? nozzle_left : nozzle_right), y - height() + nozzle_down};
  squirt_mustard(w, nozzle, depth + 1, toward(left_, units(squirt_speed)));
  if (boss7_gibs* foreman = w.get(foreman_)) foreman->hop_foreman();
}

QUORBEL_OBJECT(boss7_dead);

void boss7_gibs::describe(kind<boss7_gibs>& k) { k.sprite(foreman_bouncing); }

void boss7_gibs::create(world& /*w*/) {
  start_y = y;
  timers.set(dizzy_timer, dizzy_frames);
}

void boss7_gibs::on_timer(world& /*w*/, timer_id /*timer*/) { times_up = true; }

void boss7_gibs::step(world& w) {
  if (!dead && y < start_y) vspeed = std::min(vspeed + acceleration(2), units(fall_cap));
  angle += turning_speed * spin_scale;
  // He lands only when below his starting height and moving down, so a fresh throw or hop is not
  // mistaken for a landing.
  if (dead || y <= start_y || vspeed <= 0) return;
  y = start_y;
  if (!times_up) {
    play_sound(w, "snd_bounce"_sound);
    vspeed = -units(w.luck.between(lowest_bounce, highest_bounce));
    return;
  }
  play_sound(w, "snd_small_thud"_sound);
  shake_camera(w, flat_shake);
  landing_puffs(w, *this, small_puffs);
  turning_speed = 0;
  angle = 0;
  dead = true;
  play(foreman_flat);
  halt();
}

// The time is still up when he hops, so his very next landing lays him flat again.
void boss7_gibs::hop_foreman() {
  if (!dead) return;
  dead = false;
  play(foreman_bouncing);
  vspeed = -units(hop_speed);
}

QUORBEL_OBJECT(boss7_gibs);

}  // namespace quorbel
