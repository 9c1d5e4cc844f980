// A barrel cannon swallows him, and shoots him along its barrel when he presses jump.

#include <utility>

#include "engine/world.h"
#include "hero/pibbet.h"
#include "mechanics/barrel_cannon.h"
#include "stage/feedback.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr int swallow_frames = 9;
constexpr double ready_frames = 12;
constexpr double ready_frames_after_flip = 12.6;
constexpr int vanish_frames = 6;

constexpr int fuse_frames = 12;
constexpr double shot_speed = units(86);
constexpr double shot_shake = 1.5;
constexpr int flight_frames = 18;
constexpr int falling_frames = 13;  // the last of the flight, in which gravity is back

constexpr int most_smoke_puffs = 3;
constexpr int smoke_scatter = 8;

void trail_smoke(world& w, const instance& flier) {
  const auto scatter = [&w] {
    // Taking off half a puff turns the scattered middle into the corner at which the puff is
    // placed.
    return w.whimsy.between(-smoke_scatter, smoke_scatter) - puff::half_size;
  };
  const puff_style smoke{"spr_puff_smoke"_sprite, flier.depth + 1};
  for (int left = w.whimsy.between(1, most_smoke_puffs); left > 0; --left) {
    send_puff(w, flier.position() + point{scatter(), scatter()}, {}, smoke);
  }
}

}  // namespace

void pibbet::touch_cannon(world& w, cannon_sensor& sensor) {
  if (!in_play(w)) return;
  // Must come before the return below: while he is leaving, this flag tells `stay_with_cannon`
  // that he still touches a sensor.
  cannon.cannon_sensor_check = true;
  barrel_cannon* barrel = w.get(sensor.cannon);
  if (cannon.in_cannon || cannon.leaving_cannon || sensor.occupied || barrel == nullptr) return;

  cannon.in_cannon = cannon.no_shoot = true;
  // With gravity on he would be pulled off the path of the slide into the barrel.
  cannon.cannonball = sand.in_quicksand = gravity_on = false;
  cannon.current_cannon = barrel;
  halt();
  w.tweens.move_to(*this, sensor.position(), swallow_frames, curve::quad_in_out);
  timers.set(cannon_vanish_timer, vanish_frames);
  // As long as the slide. Following the barrel any sooner would cut the slide short, since
  // `stay_with_cannon` places him right on it.
  timers.set(cannon_follow_timer, swallow_frames);
  timers.set(cannon_ready_timer, barrel->flip_on_enter ? ready_frames_after_flip : ready_frames);

  play_sound(w, "snd_enter_cannon"_sound);
  sensor.occupied = true;
  barrel->swallow(w);
}

// A press that comes too early is dropped.
void pibbet::fire_from_cannon(world& w) {
  barrel_cannon* barrel = w.get(cannon.current_cannon);
  if (barrel == nullptr || cannon.no_shoot || cannon.leaving_cannon || dead) return;
  // Raised as the fuse is lit, so a second press cannot start the fuse again.
  cannon.leaving_cannon = true;
  barrel->wind_up(w);
  timers.set(cannon_shot_timer, fuse_frames);
}

void pibbet::leave_cannon(world& w) {
  // The barrel must be read before `climb_out_of_cannon`, which empties the handle. If the barrel
  // is gone he still gets out, but without the shot's speed.
  if (barrel_cannon* barrel = w.get(cannon.current_cannon)) {
    set_motion(shot_speed, barrel->aim());
    barrel->recoil();
  }
  climb_out_of_cannon(w);
  gravity_on = false;
  cannon.cannonball = big_launch = can_double_jump = true;
  cannon.cannonball_timer = flight_frames;
  footing = {};  // or the platform from which he came in would pull him back

  play_sound(w, "snd_cannon_shoot"_sound);
  play_rumble(w, rumble::balloon);
  shake_camera(w, shot_shake);
}

// Emptying the handle as it is read means he is free even when the barrel no longer exists.
// Freeing the sensor lets the cannon take him again, and cancelling the timer keeps a lit fuse
// from going off after he has left.
void pibbet::climb_out_of_cannon(world& w) {
  if (const barrel_cannon* barrel = w.get(std::exchange(cannon.current_cannon, {}))) {
    if (cannon_sensor* sensor = w.get(barrel->sensor)) sensor->occupied = false;
  }
  cannon.in_cannon = cannon.follow_cannon = false;
  timers.cancel(cannon_shot_timer);
  if (!costume.assigned()) alpha = 1;
}

void pibbet::fly_as_cannonball(world& w) {
  if (!cannon.cannonball) return;
  if (cannon.cannonball_timer == 0) {
    cannon.cannonball = false;
    return;
  }
  // The timer starts at 18, so five calls, at 18 to 14, pass without gravity. It returns at 13,
  // and the call that finds 0 ends the flight.
  if (cannon.cannonball_timer <= falling_frames) gravity_on = true;
  --cannon.cannonball_timer;
  trail_smoke(w, *this);
}

// After a shot no cannon takes him until he has been clear of them all for a frame.
void pibbet::stay_with_cannon(const world& w) {
  // Reading the flag also lowers it, so `touch_cannon` has to raise it again before the next call
  // for him to count as still touching.
  if (!std::exchange(cannon.cannon_sensor_check, false)) cannon.leaving_cannon = false;
  const barrel_cannon* barrel = cannon.follow_cannon ? w.get(cannon.current_cannon) : nullptr;
  if (barrel != nullptr) place(barrel->position());
}

}  // namespace quorbel
