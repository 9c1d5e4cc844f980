/*
 * Shakes a route's timing repeatably: seeded draws say how late each stretch ends, and the new
 * lengths follow from them.
 */
#include "solver/shaking.h"

#include <algorithm>

namespace quorbel::solver {

std::vector<int> frames_late(const input_script& route, int most_frames, std::uint64_t seed) {
  random_stream chance(seed);
  std::vector<int> late;
  for (std::size_t change = 0; change < route.stretches.size(); ++change) {
    // One draw per stretch, in order, so under one seed a lengthened route keeps its opening's
    // draws.
    late.push_back(next_late(chance, most_frames));
  }
  return late;
}

input_script shaken(const input_script& route, int most_frames, std::uint64_t seed) {
  const std::vector<int> late = frames_late(route, most_frames, seed);
  input_script moved;
  int began_late = 0;  // the change that began this stretch
  for (std::size_t change = 0; change < late.size(); ++change) {
    const input_stretch& stretch = route.stretches[change];
    // Taking off the late start keeps delays from adding up: stretches of 10 and 10, late by 2
    // then -1, become 12 and 7.
    moved.stretches.push_back(
        {std::max(1, stretch.frames - began_late + late[change]), stretch.held});
    began_late = late[change];
  }
  return moved;
}

}  // namespace quorbel::solver
