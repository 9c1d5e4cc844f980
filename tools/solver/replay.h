#pragma once

#include <string>
#include <vector>

#include "engine/world.h"
#include "platform/scripted/input_script.h"

namespace quorbel::solver {

// A stage's best route takes this share of its target. Below it the stage is too short or has a
// shortcut; above it the star is out of a person's reach.
inline constexpr double least_share_of_target = 0.70;
inline constexpr double most_share_of_target = 0.92;

struct replay_result {
  double hundredths = 0;
  double flip_share = 0;  // of the timed frames, those in the flip of a double jump
  std::string fault;      // empty when the hero came to stand beside the child
  int frame = 0;          // of the route, at which it ended
  point where;            // and where he was then
};

// Plays a route in the real game, from the moment at which `w` entered its stage, and notes in
// `path`, if it is given, where he is after each frame.
replay_result replay(world w, const input_script& route, std::vector<point>* path = nullptr);

}  // namespace quorbel::solver
