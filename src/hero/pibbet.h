/*
 * Declares the hero as one object whose behaviour is split into groups of private blocks that work
 * on shared state members. step, end_step and on_timer call the blocks, contacts registered in
 * describe call the touch ones, and mounts reach him from outside through the public part. Flags
 * such as dead, riding or on_ground are read by several groups, so a change to when one is set has
 * to be checked against all of them.
 */
#pragma once

#include "hero/hero_state.h"
#include "hero/pose.h"
#include "stage/hero_body.h"

namespace quorbel {

// Names are enough here, as the header holds only references and handles to these; a file that
// looks inside one includes its full type.
struct baby;
struct big_bubble;
struct camera_look_normal;
struct cannon_sensor;
struct camera_look_up;
struct camera_swap;
struct climbing_thing;
struct direction_hint_pad;
struct exit_grumblebun;
struct lock_key;
struct quicksands;
struct ride_end;
struct spiky_blocks;
struct tube_exit;
struct vantle_sprite;

// The hero. pibbet.cpp holds the order of his frame, on which every target time rests; each group
// of blocks below lives in the file that heads it.
struct pibbet final : object<pibbet, hero_body> {
  static constexpr double gravity_speed = units(48);  // the fastest fall

  // A new entry needs a case in on_timer, whose default ignores it, and a place in play_state if
  // it changes how he plays.
  enum : timer_id {
    entrance_timer,
    transition_timer,
    restart_timer,
    trail_timer,
    sweat_timer,
    footstep_timer,
    cannon_ready_timer,
    cannon_follow_timer,
    cannon_vanish_timer,
    cannon_shot_timer,
    climb_release_timer,
    breath_timer,
  };

  static void describe(kind<pibbet>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;

  void kill_hero(world& w) override;
  void finish_stage(world& w) override;
  void stand_for_dialog() override;
  void pop_hero_bubble(world& w) override;
  bool in_landing_pose() const override { return shown == pose::ground; }
  // Equal state gives an equal number, but an equal number does not prove equal state, since the
  // whole is squeezed into 64 bits.
  std::uint64_t play_state() const override;

  // For his mounts and the goals other than the child.
  void take_seat();
  void reach_goal(world& w, double spot_x, point framed);

  // False as soon as the rise begins, so a second press during it does not start it again.
  bool buried() const { return !has_entered && !entrance_tween; }
  // The two are kept apart: update_landing answers only for on_ground, and leave_ground has to
  // clear both.
  bool grounded() const { return on_ground || footing.on_platform; }
  double run_speed() const { return push.pushing_crate ? units(9) : units(16); }

  hero_input input;
  // A landing fills jump_amnesty, a take-off fills jump_hang and empties the other two counts, and
  // a press with nothing to jump from fills jump_touch_timer.
  jump_state jump;
  footing_state footing;
  push_state push;
  cannon_state cannon;
  tube_state tubing;
  climb_state climb;
  quicksand_state sand;
  // Mounts write here too: no_ground_puffs is set as he is seated and cleared 18 frames later, and
  // until then a landing makes no dust, thud or rumble.
  ride_state ride;
  possum_state possum;
  goal_state goal;
  dance_state dance;
  camera_hints look;
  bool entrance_tween = false;  // he is rising out of the ground
  // While it is false apply_gravity leaves vspeed alone; a landing sets it true again.
  bool gravity_on = true;

  pose shown = pose::under_ground;
  bool shown_right = true;
  bool facing_right = true;

 private:
  // Skipped in a cannon, in the exit animation, before he has entered and after death, so grace
  // frames and remembered presses stand still then.
  void run_and_land(world& w);
  void choose_mask();
  void count_down_waits();
  bool in_play(const world& w) const;
  void touch_key(world& w, lock_key& touched);

  // hero_input.cpp
  void read_input(const world& w);
  void place_direction_pad(world& w);

  // emergence.cpp
  void emerge_from_ground(world& w);
  void enter_play(world& w);

  // jumping.cpp
  void press_jump(world& w);
  // It does not touch the footing; jump_from_ground adds leave_ground for that.
  void take_off();
  void leave_ground();
  void jump_from_ground(world& w);
  void double_jump(world& w);
  void cut_jump(const world& w);
  void make_remembered_jump();
  void apply_gravity(const world& w);
  void update_landing(world& w);
  void feel_landing(world& w);
  void count_grace_frames();

  // running.cpp
  void steer(const world& w);
  bool launched_past_control(int direction) const;
  void steer_launch(int direction);
  double steered_speed(const world& w, int direction) const;

  // collision.cpp
  void collide_vertically(world& w);
  void meet_floor_tiles(const world& w);
  void descend_on_mount(const world& w);
  void meet_ceiling_tiles(const world& w);
  void snap_to_tiles();
  void meet_walls_vertically(world& w);
  void bump_head_on(const instance* block);
  void sense_objects_below(world& w);
  void collide_sideways(world& w);
  void meet_side_tiles(const world& w);

  // footing.cpp
  void land_on_platform(world& w);
  void update_platform_state(const world& w);
  void ride_platform(const world& w);

  // pushing.cpp
  void push_crates(world& w);
  bool meet_crate_side(world& w);
  void sweat(world& w);
  void tread(world& w);

  // posing.cpp
  void show(pose next, bool right);
  void start(pose next, bool right);
  void choose_pose(const world& w);
  void choose_ordinary_pose();
  void choose_goal_pose();
  void finish_landing_pose();
  void turn_with_speed();
  // Driven by breath_timer, which create starts only in a sea stage.
  void breathe(world& w);

  // death.cpp
  void touch_spiky_block(world& w, spiky_blocks& block);
  // Runs each frame while he is dead, except in a cannon or the exit animation.
  void fall_dead();
  void die_below_room(world& w);

  // goal.cpp
  void touch_child(world& w, baby& child);
  void touch_exit_burger(world& w, exit_grumblebun& burger);
  void walk_up_to(world& w, const instance& reached, double middle, double spot_offset);
  void walk_to_goal(world& w);
  void arrive(instance& reached);
  void break_free(world& w);

  // dance.cpp
  void begin_dance(const world& w);
  void pull_to_resting_height(world& w);
  void dance_with_child(world& w);
  void hop(world& w, pose hop_pose, int toward_child);
  void crouch(world& w);
  void fly_off(world& w);
  void leave_trail_star(world& w);

  // cannons.cpp
  void touch_cannon(world& w, cannon_sensor& sensor);
  void fire_from_cannon(world& w);
  void leave_cannon(world& w);
  void climb_out_of_cannon(world& w);
  void fly_as_cannonball(world& w);
  void stay_with_cannon(const world& w);

  // tubes.cpp
  void touch_tube(world& w, tube& piece);
  void touch_tube_exit(world& w, tube_exit& end);
  void centre_on(world& w, const tube& piece);
  void track_tube_contact();
  void leave_tube();

  // climbing.cpp
  void touch_bars(world& w, climbing_thing& bars);
  void touch_hook(world& w, hook& touched);
  void update_hold(const world& w);
  void jump_off_hold(const world& w);
  void hang_from_hook(const world& w);

  // quicksand.cpp
  void touch_quicksand(world& w, quicksands& area);
  void sink();
  void update_quicksand();
  void escape_quicksand(world& w);

  // bubble.cpp
  void touch_bubble(world& w, big_bubble& touched);
  void float_up();
  void centre_bubble(world& w);

  // camera_hints.cpp
  void touch_camera_swap(world& w, camera_swap& zone);
  void touch_look_up(world& w, camera_look_up& zone);
  void touch_look_normal(world& w, camera_look_normal& zone);
  void look_ahead();

  // riding.cpp
  void touch_mount(world& w, mount& steed);
  void touch_ride_end(world& w, ride_end& marker);
  void set_jump_by_ride();
  void bounce_on_mount(world& w);
  void dismount(world& w);
  void pose_on_mount(world& w);
  void carry_mount(world& w);
  void ride_out(world& w);

  // possum_mode.cpp
  void slide_on_walls(world& w);
  // Called by each double jump, with or without a wall at his side.
  void jump_off_wall();
  double momentum_speed(int direction, bool on_foot) const;
  void skid(world& w);

  // Handles and not pointers, since these objects can leave the world before he does; look them up
  // with w.get and test for null.
  handle<instance> hurtbox;
  handle<instance> arrow;
  handle<instance> bubble;
  handle<vantle_sprite> costume;
  handle<direction_hint_pad> direction_hint;
};

}  // namespace quorbel
