#pragma once

#include <cstdint>

#include "engine/object.h"

namespace quorbel {

// The hero as the stage's other objects see him. His position is his centre.
struct hero_body : object<hero_body> {
  // Does nothing to a hero who is already dead, or has reached the goal.
  virtual void kill_hero(world& w) = 0;

  // Starts the dance with the child.
  virtual void finish_stage(world& w) = 0;

  // Stops him where he is, to listen to a conversation.
  virtual void stand_for_dialog() = 0;

  virtual void pop_hero_bubble(world& w) = 0;

  // He is still picking himself up after a long fall.
  virtual bool in_landing_pose() const { return false; }

  // A digest of the flags and counters that decide how he will move. Position, speeds and looks
  // are left out.
  virtual std::uint64_t play_state() const { return 0; }

  // Written by launchers, beside his speeds.
  bool on_ground = false;
  bool springing = false;  // letting go of the jump does not cut this rise
  bool can_double_jump = true;
  bool big_launch = false;  // steering only nudges his speed

  bool has_entered = false;  // he is out of the ground and in play
  bool dead = false;
  bool exiting = false;         // he has touched the goal
  bool exit_animation = false;  // he stands at the goal
  bool riding = false;
  bool in_bubble = false;
  bool in_tube = false;
  bool tube_reverse = false;
  bool star_collected = false;

  // Hints for the camera, in pixels downward.
  double lookahead = 0;
  double riding_look_offset = 100;
};

}  // namespace quorbel
