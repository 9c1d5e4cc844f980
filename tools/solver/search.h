#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/world.h"
#include "platform/scripted/input_script.h"
#include "solver/lineup.h"

namespace quorbel::solver {

// No person changes keys faster than this, so no route does.
inline constexpr int shortest_move = 6;

// Every route first waits this long, as the curtain opens.
inline constexpr int frames_before_start = 60;

struct search_effort {
  int frames_per_move = shortest_move;
  int breadth = 150;  // sets how many states are kept from one move to the next
  shaking shakes;     // none for the fastest route
  // A way in kept from an earlier search: the route follows it to its end and branches only then.
  // After the curtain it is made of moves `frames_per_move` long, as the search's own routes are.
  input_script foothold;
  // Shakes, by seed, as a person's timing shakes a route: every few seconds the search rehearses
  // the way to its best foothold with each of them, and stops at the first that it loses there, so
  // that another search can learn from it at once.
  std::vector<std::uint64_t> rehearsals;
  int threads = 1;  // that step the copies; the route found is the same for any count
  // The search gives up when the clock passes this. Until then nothing it does depends on the
  // clock, so that a search that ends in time always finds the same.
  std::optional<std::chrono::steady_clock::time_point> deadline;
};

// Rehearsals that lost the way to the best foothold: the first of them lost it at this frame.
struct lost_rehearsals {
  std::vector<std::uint64_t> seeds;
  int frame = 0;
  std::string fault;  // of the first, with where
};

struct search_result {
  bool reached_child = false;
  bool out_of_time = false;
  int timed_frames = 0;  // of the slowest copy
  input_script route;    // to the child, or else to the foothold that came nearest
  point end;             // where that route leaves him
  std::optional<lost_rehearsals> lost;
  int branched_at = 0;  // the frame of the foothold at which it began to branch
};

// Looks for a fast way through the stage that `start` has just entered, by stepping copies of it
// with every choice of keys. All the copies are at the same moment, so the first to arrive is the
// fastest found.
search_result search(const world& start, int most_frames, const search_effort& effort);

// Where he is after each frame of the way, played as it is.
std::vector<point> path_of(const world& start, const input_script& way);

// Where a rehearsal of the way, shaken by `seed` as a person's timing shakes it, is lost, given
// the way's `path_of`. Nothing when it keeps to the way.
struct rehearsal_loss {
  int frame;
  std::string fault;
};
std::optional<rehearsal_loss> lost_in_rehearsal(const world& start, const input_script& way,
                                                const std::vector<point>& on_time,
                                                std::uint64_t seed);

// A route's first moves, to go on from: those that end by `frame`, or none before the first.
input_script foothold_of(const input_script& route, int frame, int frames_per_move);

}  // namespace quorbel::solver
