/*
 * Runs each strike of a spike bed as a chain of timers: the trigger starts the strike timer, the
 * strike leads to the return timer, the return starts the rest timer, and its end clears `go` so
 * that a new trigger counts. Wall kinds slide out and back by tweens, while floor kinds rise under
 * their own speed in step() and use a tween only to sink. Both are measured from start_, the place
 * taken at creation, which deadly() also compares against.
 */
#include "bosses/boss_spikes.h"

#include <algorithm>

#include "enemies/conduct.h"
#include "frame/sounds.h"
#include "mechanics/switch_channel.h"
#include "stage/feedback.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr double wall_wind_up = 48;  // frames from the shaking to the strike
constexpr double floor_wind_up = 18;
constexpr double slide_out_frames = 12;
// The slide out takes 12 of these, so the points stand still for 48 frames before they go back.
constexpr double out_frames = 60;  // from the start of the slide to the start of the return
constexpr double slide_back_frames = 6;
constexpr double wall_rest_frames = 24;  // from the start of the return until it can strike again
constexpr double floor_hold_frames = 24;
constexpr double sink_frames = 18;
// A little longer than sink_frames, so `go` clears only once the spikes are home again.
constexpr double floor_rest_frames = 19.2;
constexpr double fastest_rise = 48;  // pixels a frame
constexpr double strike_shake = 0.8;

// From the shaking plate, about where its points break out.
constexpr double wall_puff_inset = 68;
constexpr double right_wall_puff_x = 56;
constexpr double floor_puff_depth = 56;

constexpr puff_style dust{.depth = layers::effects};
constexpr double puff_reach = 32;

}  // namespace

void boss_spikes::describe(kind<boss_spikes>& k) {
  k.sprite("spr_boss4_spikes"_sprite);
  k.setting("button_number", &boss_spikes::button_number, 0, highest_channel);
}

void boss_spikes::create(world& /*w*/) {
  sprite = resting_look();
  start_ = position();
}

void boss_spikes::trigger_boss_spikes(world& w) {
  if (go) return;
  go = true;
  play(shaking_look());
  throw_puffs(w);
  play_sound(w, "snd_machine_steam"_sound);
  // For a wall kind the whole round is 48 + 60 + 24 = 132 frames from here until a trigger counts
  // again.
  timers.set(strike_timer, wall() != 0 ? wall_wind_up : floor_wind_up);
}

void boss_spikes::throw_puffs(world& w) const {
  const double middle = y + height() / 2 - puff::half_size;
  if (wall() < 0) return puff_splash(w, {x + width() - wall_puff_inset, middle}, puff_reach, dust);
  if (wall() > 0) return puff_splash(w, {x + right_wall_puff_x, middle}, puff_reach, dust);
  const double top = y + floor_puff_depth;
  send_puff(w, {x + width() / 2 - puff::half_size, top}, {0, -puff_reach}, dust);
  send_puff(w, {x - puff::half_size, top}, {-puff_reach, -puff_reach}, dust);
  send_puff(w, {x + width() - puff::half_size, top}, {puff_reach, -puff_reach}, dust);
}

void boss_spikes::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case strike_timer: strike(w); break;
    case return_timer:
      if (wall() != 0) {
        w.tweens.move_to(*this, start_, slide_back_frames);
        timers.set(rest_timer, wall_rest_frames);
      } else {
        w.tweens.move_to(*this, start_, sink_frames, curve::quad_in_out);
        timers.set(rest_timer, floor_rest_frames);
      }
      break;
    default: go = false;
  }
}

void boss_spikes::strike(world& w) {
  play_sound(w, "snd_machine_move"_sound);
  sprite = resting_look();
  if (wall() != 0) {
    place(start_);
    // wall() is -1 in the left wall, so the target lies 48 pixels to the right of start_; in the
    // right wall it lies 48 to the left.
    w.tweens.move_to(*this, start_ + point{-wall() * wall_reach, 0}, slide_out_frames,
                     curve::bounce_out);
    timers.set(return_timer, out_frames);
  } else {
    rising_ = true;
  }
}

// The floor spikes shoot up faster and faster, and stop dead at the top.
void boss_spikes::step(world& w) {
  if (!rising_) return;
  vspeed = std::max(vspeed - acceleration(2), -fastest_rise);
  const double top = start_.y - floor_rise;
  // Tests where this frame's speed would carry it, so it can't overshoot. With the top at 236 and
  // y at 250, a speed of -10 lets it go on, but -20 would reach 230, and it is put at 236 instead.
  if (y + vspeed > top) return;
  rising_ = false;
  // A speed left over would work against the sinking tween and give the next strike a running
  // start.
  vspeed = 0;
  y = top;
  shake_camera(w, strike_shake);
  play_sound(w, "snd_big_thud"_sound);
  timers.set(return_timer, floor_hold_frames);
}

QUORBEL_OBJECT(boss_spikes);

void boss4_spikes::describe(kind<boss4_spikes>& k) { k.sprite("spr_boss4_spikes"_sprite); }
QUORBEL_OBJECT(boss4_spikes);

void boss5_spike_left::describe(kind<boss5_spike_left>& k) {
  k.sprite("spr_boss5_spike_left"_sprite);
}
QUORBEL_OBJECT(boss5_spike_left);

void boss5_spike_right::describe(kind<boss5_spike_right>& k) {
  k.sprite("spr_boss5_spike_right"_sprite);
}
QUORBEL_OBJECT(boss5_spike_right);

}  // namespace quorbel
