/*
 * Plays the figures that the finale moves about: the swimmers, whom the ending camera sets off by
 * arming their timers, and the big burger, which runs itself once released. Its step reads flags
 * in turn: end_bit lets it fall, a landing sets hit_ground and on_ground, and the end of the
 * landing animation sets it walking. The first landing also arms the timer that starts the closing
 * word, whose later timers come back through the burger's own on_timer.
 */
#include "story/ending_actors.h"

#include <algorithm>
#include <string>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "stage/feedback.h"
#include "stage/puff.h"
#include "story/cutscene_actors.h"
#include "story/cutscene_possum_boulder.h"

namespace quorbel {
namespace {

constexpr double splash_reach = 32;
constexpr double bob_frames = 18;

}  // namespace

void splash_at(world& w, const instance& swimmer, double water_line) {
  const puff_style style{"spr_puff_small"_sprite, layers::effects};
  const box body = swimmer.bounds();
  const double line = water_line + 4;
  send_puff(w, {swimmer.x - 8, line}, {0, -splash_reach}, style);
  send_puff(w, {body.left - 8.0, line}, {-splash_reach, -splash_reach}, style);
  send_puff(w, {body.right - 8.0, line}, {splash_reach, -splash_reach}, style);
}

// --- The family in the water ---

void ending_exit_pibbet::describe(kind<ending_exit_pibbet>& k) {
  k.sprite("spr_ending_pibbet_swim"_sprite);
}

void ending_exit_pibbet::on_timer(world& w, timer_id timer) {
  constexpr double sign_left = 14;
  constexpr double sign_above = 48;
  constexpr double sign_frames = 60;
  // The sign's own timer is dealt with first; the look-up timer falls through, shows the sign and
  // arms its removal 60 frames later. The looking-up sprite stays.
  if (timer == sign_timer) return w.remove(sign_);
  sign_ = w.create("exclamation", {x - sign_left, bounds().top - sign_above}, layers::instances);
  timers.set(sign_timer, sign_frames);
  sprite = "spr_pibbet_look_up"_sprite;
  play_sound(w, "snd_pibbet_voice_o_high"_sound);
}

void ending_exit_baby::describe(kind<ending_exit_baby>& k) {
  k.sprite("spr_baby1_left"_sprite);
  k.setting("type", &ending_exit_baby::type, 1, 14);
  k.setting("left", &ending_exit_baby::left);
  k.setting("delay", &ending_exit_baby::delay, 0, 10);
}

void ending_exit_baby::create(world& /*w*/) {
  // The settings pick the picture, in place of the default from describe: type 3 with left false
  // gives "spr_baby3_right".
  sprite = sprite_named("spr_baby" + std::to_string(type) + (left ? "_left" : "_right"));
}

void ending_exit_baby::pop_out_after_delay() {
  constexpr double least = 0.1;
  // The least wait keeps the timer above zero even for delay 0; a delay of 2 waits 2.1 seconds'
  // worth of frames.
  timers.set(0, (least + delay) * frames_per_second);
}

void ending_exit_baby::on_timer(world& w, timer_id /*timer*/) {
  constexpr double bob = 50;
  w.tweens.move_by(*this, {0, -bob}, bob_frames, curve::bounce_out);
  play_sound(w, "snd_splash"_sound);
  const ending_water* water = w.first<ending_water>();
  splash_at(w, *this, water != nullptr ? water->y : y);
}

// --- The big burger ---

void ending_grumblebun::describe(kind<ending_grumblebun>& k) {
  k.sprite("spr_ending_grumblebun"_sprite);
  k.setting("ground_y", &ending_grumblebun::ground_y, 0, 20000);
  k.setting("step_x", &ending_grumblebun::step_x, 0, 20000);
}

void ending_grumblebun::create(world& w) {
  constexpr int fastest_spin = 50;
  mask_turns = false;
  turning_speed = w.whimsy.between(-fastest_spin, fastest_spin);
}

void ending_grumblebun::release(world& w) {
  constexpr double above_view = 160;
  const rect view = globals(w).screen();
  // Stops the spin and stands it upright; from here end_bit lets step add gravity.
  turning_speed = angle = 0;
  end_bit = true;
  place({view.centre().x, view.y - above_view});
}

void ending_grumblebun::step(world& w) {
  constexpr int pop_frame = 41;
  angle += turning_speed * spin_scale;
  // Crossing step_x clears the landing flags once, so it falls again and lands on the lower
  // ground: 9815 becomes 9825 with the default values.
  if (x > step_x && !std::exchange(stepped_down_, true)) on_ground = hit_ground = false;
  const double ground = x > step_x ? ground_y + step_down : ground_y;
  if (end_bit && !on_ground) vspeed = std::min(vspeed + gravity, fastest_fall);
  if (y > ground && !hit_ground) land(w, ground);

  // walk_on swaps the sprite, which keeps this block from running again.
  if (sprite == "spr_ending_grumblebun_land"_sprite) {
    if (frame >= pop_frame && !std::exchange(screeched, true)) play_sound(w, "snd_pop"_sound);
    if (on_last_frame()) walk_on(w);
  }
  // Passing the centre of the first sign found sets every sign spinning, and the flag ends the
  // search.
  if (!signs_spun_) {
    const cutscene_sign* sign = w.first<cutscene_sign>();
    if (sign != nullptr && centre().x > sign->centre().x) {
      signs_spun_ = true;
      for (cutscene_sign& each : w.all<cutscene_sign>()) each.sprite = "spr_sign_spin"_sprite;
    }
  }
}

// Only the first landing is heard and felt; the step down beyond the edge is quiet.
void ending_grumblebun::land(world& w, double ground) {
  constexpr double landing_shake = 1.1;
  constexpr double end_after = 258;
  // hit_ground keeps step from landing it again, and on_ground stops gravity.
  hit_ground = on_ground = true;
  // A fast fall can overshoot the ground within one step, so it is set back on it.
  y = ground;
  vspeed = 0;
  if (std::exchange(thudded_, true)) return;
  play_sound(w, "snd_big_thud"_sound);
  shake_camera(w, landing_shake);
  play("spr_ending_grumblebun_land"_sprite);
  timers.set(end_timer, end_after);
}

void ending_grumblebun::walk_on(world& /*w*/) {
  play("spr_ending_grumblebun_walk"_sprite);
  hspeed = walk_speed;
}

void ending_grumblebun::on_timer(world& w, timer_id timer) {
  if (timer == end_timer) return end_word::start(w, *this, first_word_timer);
  // Any other timer belongs to the word, which uses four ids from first_word_timer on; new ids
  // must go before that one.
  end_word::cue(w, first_word_timer, timer, false);
}

QUORBEL_OBJECT(ending_exit_pibbet);
QUORBEL_OBJECT(ending_exit_baby);
QUORBEL_OBJECT(ending_grumblebun);

}  // namespace quorbel
