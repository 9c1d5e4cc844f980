// What left and right do to his speed. A held direction sets it at once: there is no run-up.

#include <algorithm>
#include <cmath>

#include "frame/globals.h"
#include "hero/pibbet.h"

namespace quorbel {
namespace {

constexpr double air_bonus = acceleration(2);
constexpr double stopping_rate = acceleration(2);
constexpr double launch_braking = acceleration(0.8);
constexpr double launch_decay = acceleration(0.3);

// Of the run speed.
constexpr double riding_share = 1.5;
constexpr double quicksand_share = 0.05;
constexpr double hanging_share = 0.5;

}  // namespace

void pibbet::steer(const world& w) {
  if (exiting || globals(w).dialog_box_open) return;
  const int direction = input.direction();
  if (direction == 0 || possum.wall(direction).repel_timer > 0) {
    hspeed = approach(hspeed, 0, big_launch ? launch_decay : stopping_rate);
  } else if (launched_past_control(direction)) {
    steer_launch(direction);
  } else {
    big_launch = false;
    hspeed = steered_speed(w, direction);
  }
}

// Control comes back a little sooner to the right than to the left.
bool pibbet::launched_past_control(int direction) const {
  const double margin = direction < 0 ? units(2) : air_bonus;
  const double controlled = footing.platform_x_speed_offset + run_speed() + margin;
  return big_launch && !footing.on_platform && !at_most(std::abs(hspeed), controlled);
}

void pibbet::steer_launch(int direction) {
  const double run = run_speed();
  double along = hspeed * direction;
  if (along < run) along = std::min(along + launch_braking, run);
  if (along > -run) along = std::max(along - launch_decay, -run);
  hspeed = along * direction;
}

double pibbet::steered_speed(const world& w, int direction) const {
  const double run = direction * run_speed();
  const double carry = footing.platform_x_speed_offset;
  const bool possum_mode = globals(w).possum_mode;

  // On the ground a mount is no faster than he is, but only to the left.
  const bool on_foot = riding ? on_ground && direction < 0 : grounded();
  if (on_foot) return possum_mode ? momentum_speed(direction, true) : carry + run;
  if (riding) return riding_share * run;
  if (sand.in_quicksand) return quicksand_share * run;
  if (climb.climbing || in_bubble) return hanging_share * run;
  return possum_mode ? momentum_speed(direction, false) : carry + run + direction * air_bonus;
}

}  // namespace quorbel
