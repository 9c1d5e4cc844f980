#pragma once

#include <cstdint>

#include "engine/instance.h"
#include "frame/units.h"

// What the hero remembers from frame to frame, by concern. A flag that ends in `_check` is raised
// by a probe or a contact, and lowered by the block of his step that acts on it.

namespace quorbel {

struct barrel_cannon;
struct crates;
struct hook;
struct mount;
struct platforms;
struct tube;

// Keyboard, pad and touch, merged. Left and right are never both down.
struct hero_input {
  bool left_touch_is_down = false;
  bool right_touch_is_down = false;
  bool jump_pressed = false;
  bool jump_released = false;

  // -1 for left, 1 for right.
  int direction() const { return right_touch_is_down ? 1 : (left_touch_is_down ? -1 : 0); }
  void drop_direction() { left_touch_is_down = right_touch_is_down = false; }
};

struct jump_state {
  static constexpr double speed_on_foot = units(46);
  static constexpr double speed_riding = units(79);
  static constexpr int hang_frames = 6;
  static constexpr int grace_frames = 8;

  double jump_speed = speed_on_foot;
  double fall_timer = 0;     // hundredths of a second spent falling
  int jump_hang = 0;         // frames left to hang at the top of the rise
  int jump_amnesty = 0;      // frames left in which a press is still a jump off the ground
  int jump_touch_timer = 0;  // frames for which an early press is remembered
  bool jumping = false;      // from a jump until he starts to fall
};

struct footing_state {
  handle<platforms> current_platform;
  double platform_pos_x = 0;  // where on it he stands
  double platform_x_speed_offset = 0;
  int platform_threshold = 0;  // how much deeper he may sink into a platform and still stand
  int platform_release_delay = 0;
  bool on_platform = false;
  bool platform_check = false;
  bool ground_check = false;
  bool sensor_on_ground = false;  // safe ground is just below: a press waits for it
};

struct push_state {
  static constexpr int sweat_frames = 30;
  static constexpr int footstep_frames = 12;

  handle<crates> current_crate;
  int crate_release_delay = 0;
  bool pushing_crate = false;
  bool step_1 = false;  // which foot came down last
};

struct cannon_state {
  handle<barrel_cannon> current_cannon;
  int cannonball_timer = 0;
  bool in_cannon = false;  // or in a tube
  bool no_shoot = false;
  bool follow_cannon = false;
  bool leaving_cannon = false;  // from the press until he is clear of every cannon
  bool cannon_sensor_check = false;
  bool cannonball = false;
};

struct tube_state {
  handle<tube> tube_node;  // the piece that last took hold of him
  int frames_clear = 0;    // of every piece; 0 while he touches one
  bool tube_enter = false;
  bool tube_check = false;
};

// Hanging from a hook or from bars.
struct climb_state {
  handle<instance> climbing_actor;
  handle<hook> last_hook;
  double climbing_y = 0;
  int climb_drop_timer = 0;  // frames in which he cannot retake what he jumped off
  bool climbing = false;
  bool climbing_check = false;
  bool can_release_climb = false;
  bool on_hook = false;
  bool left_hook = false;  // what he last jumped off was a hook

  bool climb_drop() const { return climb_drop_timer > 0; }
};

struct quicksand_state {
  double quicksand_y = 0;  // its surface
  int quicksand_immune_timer = 0;
  bool in_quicksand = false;
  bool quicksand_check = false;

  bool quicksand_immune() const { return quicksand_immune_timer > 0; }
};

struct ride_state {
  handle<mount> ridden_mount;
  bool get_on_burg = false;  // he boards once in a life
  bool ride_eject = false;   // the ride ends at the next landing
  bool no_ground_puffs = false;
  bool left_was_hit = false;
  bool exit_burg = false;  // he is being carried out of the stage
};

// Possum mode's business with the walls on one side of him.
struct wall_state {
  int repel_timer = 0;  // frames in which steering back to it is ignored
  bool touching = false;
  bool sliding = false;  // outlasts the touch a little
};

struct possum_state {
  wall_state left;
  wall_state right;
  int wall_stick_timer = 0;
  bool skidding = false;

  bool wall_sliding() const { return left.sliding || right.sliding; }
  const wall_state& wall(int direction) const { return direction < 0 ? left : right; }
};

struct goal_state {
  handle<instance> goal_instance;
  double baby_x_pos = 0;  // the spot that he walks to
  int frames_walked = 0;
  bool exit_go = false;  // the result is booked
};

struct dance_state {
  double exit_origin_y = 0;  // the heights at which the two come to rest
  double baby_exit_origin_y = 0;
  int frames = 0;
  int trail_stars = 0;
  bool baby_dance_go = false;
  bool baby_dance_right = false;  // the child is on his right
  bool fly_off_screen = false;
};

struct camera_hints {
  double riding_look_target = 100;
  int lookahead_threshold = 0;  // frames of fast falling, or less than 0 for rising
};

}  // namespace quorbel
