/*
 * Carries the hero out of the stage through a chain of timers, in which each stage of the exit
 * sets the timer for the next. The talk is the one link without a timer of its own: its end, or
 * possum mode at once, calls dialog_closed and so starts the pick-up. From the seat on, the hero
 * has the speed and end_step places the burger under him. A timer that finds no hero sets nothing
 * further, so the chain ends there.
 */
#include "hero/exit_grumblebun.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "hero/pibbet.h"
#include "mechanics/brick_wall.h"
#include "stage/feedback.h"

namespace quorbel {
namespace {

constexpr int frames_to_pick_up = 18;
constexpr int lift_frames = 24;
// Three frames more than the lift, so that the tween has let go of him before seat moves him.
constexpr int frames_to_seat = 27;
constexpr int frames_to_walk = 60;
constexpr int frames_to_transition = 120;
constexpr int frames_to_finish = 240;

constexpr int carrying_depth = -1;
constexpr double headroom = 6;  // from the top of his picture to the top of the rider's
constexpr double seat_drop = 38;
constexpr double walk_speed = units(16);
constexpr double alarming_fall = units(4);
constexpr double smash_shake = 1.5;

constexpr sprite_id walking = "spr_exit_grumblebun_right"_sprite;

constexpr const char* directions =
    "Excuse me. Have you seen some children go by?|"
    "Ten. They called me Mister Lunch.|"
    "That's them. I am so sorry. Which way did they go?|"
    "Toward the meadow. One of them has my pickle.|"
    "Is there a path to the meadow?|"
    "There is a long one, round by the gate.|"
    "And a short one?|"
    "There is about to be. Climb on.|"
    "Shouldn't we have helmets?|"
    "I am forty per cent bun. I AM the helmet.|"
    "And what about me?|"
    "Think soft thoughts.";

}  // namespace

void exit_grumblebun::describe(kind<exit_grumblebun>& k) {
  k.sprite("spr_exit_grumblebun"_sprite).sits(anchor::floor);
}

void exit_grumblebun::on_timer(world& w, timer_id timer) {
  auto* hero = w.first<pibbet>();
  if (hero == nullptr) return;
  switch (timer) {
    case talk_timer:
      if (globals(w).possum_mode) return dialog_closed(w);
      return open_dialog(w, {directions, "pibbet", "grumblebun"}, this);
    case pick_up_timer: return pick_up(w, *hero);
    case seat_timer: return seat(*hero);
    case walk_timer: return set_off(*hero);
    default: return hero->finish_stage(w);
  }
}

void exit_grumblebun::dialog_closed(world& /*w*/) {
  sprite = "spr_exit_grumblebun_idle_right"_sprite;
  timers.set(pick_up_timer, frames_to_pick_up);
}

void exit_grumblebun::pick_up(world& w, pibbet& hero) {
  play_sound(w, "snd_jump"_sound);
  depth = carrying_depth;
  hero.halt();
  // Gravity would pull against the tween that lifts him.
  hero.gravity_on = false;
  // The hero's x is his middle and the burger's is his left edge, hence the half width.
  w.tweens.move_to(hero, {x + width() / 2, y + headroom}, lift_frames, curve::quad_in_out);
  timers.set(seat_timer, frames_to_seat);
}

void exit_grumblebun::seat(pibbet& hero) {
  hero.y += seat_drop;
  hero.take_seat();
  // exit_burg makes finish_stage leave for another room instead of starting the dance; attached_
  // lets end_step move the burger.
  hero.ride.exit_burg = attached_ = true;
  timers.set(walk_timer, frames_to_walk);
}

void exit_grumblebun::set_off(pibbet& hero) {
  play(walking);
  hero.hspeed = walk_speed;
  hero.timers.set(pibbet::transition_timer, frames_to_transition);
  timers.set(finish_timer, frames_to_finish);
}

void exit_grumblebun::step(world& w) {
  if (sprite == walking) steps_.keep_pace(w, *this);
}

void exit_grumblebun::end_step(world& w) {
  if (const auto* hero = attached_ ? w.first<pibbet>() : nullptr) {
    // The lift and the drop leave the hero at y + 6 + 38. With a picture 100 tall, the burger then
    // goes to y + 44 - 50 + 6 = y, so he does not jump when the ride begins.
    place({hero->x - width() / 2, hero->y - hero->height() / 2 + headroom});
  }
}

void exit_grumblebun::charge(world& w, const pibbet& rider) {
  // The change is made out of the walking picture only, and it also silences the footfalls, since
  // step looks for that same picture.
  if (sprite == walking && rider.vspeed > alarming_fall) sprite = "spr_exit_grumblebun_jump"_sprite;
  const auto* wall = w.first<brick_wall>();
  // One wall piece stands for all: when the rider's right edge passes its left edge, every piece
  // bursts.
  if (wall != nullptr && rider.bounds().right > wall->x) smash_brick_wall(w);
}

void exit_grumblebun::smash_brick_wall(world& w) {
  play_sound(w, "snd_explode"_sound);
  shake_camera(w, smash_shake);
  for (brick_wall& wall : w.all<brick_wall>()) wall.burst_brick_wall(w);
  w.remove_all<brick_wall_mask>();
}

QUORBEL_OBJECT(exit_grumblebun);

}  // namespace quorbel
