#pragma once

#include <chrono>
#include <optional>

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
  // The search gives up when the clock passes this. Until then nothing it does depends on the
  // clock, so that a search that ends in time always finds the same.
  std::optional<std::chrono::steady_clock::time_point> deadline;
};

struct search_result {
  bool reached_child = false;
  bool out_of_time = false;
  int timed_frames = 0;  // of the slowest copy
  input_script route;    // to the child, or else to the foothold that came nearest
  point end;             // where that route leaves him
};

// Looks for a fast way through the stage that `start` has just entered, by stepping copies of it
// with every choice of keys. All the copies are at the same moment, so the first to arrive is the
// fastest found.
search_result search(const world& start, int most_frames, const search_effort& effort);

}  // namespace quorbel::solver
