// Jumps, gravity and landings.

#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/globals.h"
#include "hero/hero_rules.h"
#include "hero/pibbet.h"
#include "stage/feedback.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr double cut_speed = units(20);
// A press in the air counts from its own frame: make_remembered_jump sees 16 then, and 1 on the
// last frame that can still turn it into a jump.
constexpr int early_press_frames = 16;
constexpr double least_speed_for_grace = units(14);
constexpr double hang_speed = 0.5;

struct gravity_rule {
  double pull;
  double fastest;
};

constexpr gravity_rule usual_gravity{acceleration(2), pibbet::gravity_speed};
constexpr gravity_rule light_gravity{acceleration(0.9), pibbet::gravity_speed / 2};
constexpr gravity_rule riding_gravity{acceleration(1.7), pibbet::gravity_speed};
constexpr gravity_rule sliding_gravity{acceleration(2), pibbet::gravity_speed / 4};

// Hundredths of a second of falling.
constexpr double long_fall = 26;
// Both limits are exclusive: a fall of 12 is silent, 20 or 26 gives the small thud, and 30 the
// full one.
constexpr double short_fall = 12;
constexpr double thud_shake = 0.8;

// The first match wins, so light gravity holds even for a rider, and a rider does not get the slow
// fall of a wall slide.
gravity_rule gravity_for(const world& w, const pibbet& hero) {
  if (has_light_gravity(w) && !hero.dance.baby_dance_go) return light_gravity;
  if (hero.riding) return riding_gravity;
  return hero.possum.wall_sliding() ? sliding_gravity : usual_gravity;
}

}  // namespace

// The footing that it goes by is what the last frame left.
void pibbet::press_jump(world& w) {
  if (cannon.in_cannon) return fire_from_cannon(w);
  const game_globals& game = globals(w);
  if (dead || game.game_paused) return;
  if (buried()) return emerge_from_ground(w);
  if (exiting || game.stage_clear || game.dialog_box_open) return;

  const bool supported =
      jump.jump_amnesty > 0 || grounded() || in_bubble || sand.in_quicksand || climb.climbing;
  // A wall slide passes by the ground jump even with support left. It leads to the double jump, or
  // to the remembered press if that is spent.
  if (supported && !possum.wall_sliding()) {
    jump_from_ground(w);
  } else if (can_double_jump && !footing.sensor_on_ground && !sand.in_quicksand) {
    double_jump(w);
  } else {
    jump.jump_touch_timer = early_press_frames;
  }
}

// What all jumps share. A rise that is already faster stays.
void pibbet::take_off() {
  vspeed = std::min(vspeed, -jump.jump_speed);
  // Grace frames left over would let a second press in the air count as another jump from the
  // ground.
  jump.jump_amnesty = 0;
  jump.jump_hang = jump_state::hang_frames;
  jump.jump_touch_timer = 0;
  jump.jumping = true;
}

void pibbet::leave_ground() {
  on_ground = false;
  footing.on_platform = false;
  footing.current_platform = {};
  footing.platform_x_speed_offset = 0;
  footing.platform_pos_x = 0;
}

void pibbet::jump_from_ground(world& w) {
  take_off();
  leave_ground();
  play_sound(w, "snd_jump"_sound);
  pop_hero_bubble(w);
  if (sand.in_quicksand) escape_quicksand(w);
  if (climb.climbing) jump_off_hold(w);
}

void pibbet::double_jump(world& w) {
  can_double_jump = false;
  take_off();
  kick_up_puffs(w, {x, static_cast<double>(bounds().bottom)}, small_puffs);
  play_sound(w, "snd_double_jump"_sound);
  jump_off_wall();
}

void pibbet::cut_jump(const world& w) {
  if (globals(w).stage_clear || entrance_tween) return;
  if (springing || cannon.cannonball || cannon.in_cannon || riding) return;
  // Up is negative, so this only slows a rise: one of units(30) drops to units(20), while one of
  // units(15) or a fall stays as it is.
  vspeed = std::max(vspeed, -cut_speed);
}

// It comes after the frame's gravity, so it goes a little higher than a jump on the press.
void pibbet::make_remembered_jump() {
  if (jump.jump_touch_timer == 0) return;
  // update_landing has filled jump_amnesty earlier in the same frame, so a press made just before
  // touching down becomes a jump on the frame of landing.
  if (jump.jump_amnesty > 0 || footing.on_platform) {
    take_off();
    footing.on_platform = false;
    footing.platform_threshold = 0;
  } else {
    --jump.jump_touch_timer;
  }
}

void pibbet::apply_gravity(const world& w) {
  if (sand.in_quicksand || climb.climbing || !gravity_on) return;
  if (!has_entered || dead || dance.fly_off_screen) return;
  // Near the top of a jump he hangs: each such frame costs one of jump_hang, and gravity resumes
  // when none are left.
  if (jump.jump_hang > 0 && at_most(std::abs(vspeed), hang_speed)) {
    vspeed = 0;
    --jump.jump_hang;
  } else {
    const gravity_rule gravity = gravity_for(w, *this);
    // The cap also brakes a fall that is already faster: one at gravity_speed drops to a quarter
    // of it in the first frame of sliding_gravity.
    vspeed = std::min(vspeed + gravity.pull, gravity.fastest);
  }
  if (vspeed > 0) jump.jumping = false;
}

void pibbet::update_landing(world& w) {
  // The flag is taken down as it is read, so contact must raise it again each frame or he counts
  // as airborne.
  if (!std::exchange(footing.ground_check, false)) {
    on_ground = false;
    // A rise sets the count back to zero, so the thuds measure the fall from the top of a jump and
    // not the whole time in the air.
    jump.fall_timer = vspeed > 0 ? jump.fall_timer + stepadjust : 0;
    return;
  }
  // The rest runs once per landing. While he stays down, count_grace_frames leaves jump_amnesty
  // full, so it starts to run out only off the edge.
  if (on_ground) return;

  on_ground = can_double_jump = gravity_on = true;
  big_launch = springing = cannon.cannonball = climb.left_hook = false;
  jump.jump_hang = 0;
  jump.jump_amnesty = jump_state::grace_frames;
  bounce_on_mount(w);
  if (!ride.no_ground_puffs) feel_landing(w);
  // Last, because feel_landing still reads it.
  jump.fall_timer = 0;
}

void pibbet::feel_landing(world& w) {
  if (jump.fall_timer > long_fall) {
    play_rumble(w, rumble::thud);
    play_sound(w, "snd_thud"_sound);
    shake_camera(w, thud_shake);
    puff_splash(w, {x - puff::half_size, static_cast<double>(bounds().bottom)});
    if (shown == pose::fall || shown == pose::flip) start(pose::ground, shown_right);
  } else if (jump.fall_timer > short_fall) {
    play_sound(w, "snd_small_thud"_sound);
    play_rumble(w, rumble::small_thud);
  }
}

// Only a run off an edge earns them; a slow step off it does not.
void pibbet::count_grace_frames() {
  if (on_ground || jump.jump_amnesty == 0) return;
  const bool running = at_least(std::abs(hspeed), least_speed_for_grace);
  jump.jump_amnesty = running ? jump.jump_amnesty - 1 : 0;
}

}  // namespace quorbel
