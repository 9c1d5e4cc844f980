#pragma once

#include "engine/world.h"
#include "platform/scripted/input_script.h"
#include "solver/lineup.h"

namespace quorbel::solver {

// No person changes keys faster than this, so no route does.
inline constexpr int shortest_move = 6;

struct search_effort {
  int frames_per_move = shortest_move;
  int breadth = 150;  // sets how many states are kept from one move to the next
  shaking shakes;     // none for the fastest route
};

struct search_result {
  bool reached_child = false;
  int timed_frames = 0;  // of the slowest copy
  input_script route;    // to the child, or else to the foothold that came nearest
  point end;             // where that route leaves him
};

// Looks for a fast way through the stage that `start` has just entered, by stepping copies of it
// with every choice of keys. All the copies are at the same moment, so the first to arrive is the
// fastest found.
search_result search(const world& start, int most_frames, const search_effort& effort);

}  // namespace quorbel::solver
