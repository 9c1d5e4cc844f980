#pragma once

#include <cstdint>
#include <vector>

#include "engine/random.h"
#include "platform/scripted/input_script.h"

namespace quorbel::solver {

// A person holds keys at least this long, and changes them up to this many frames early or late.
inline constexpr int persons_shortest_hold = 12;
inline constexpr int persons_timing = 2;

// How many frames late the next key change comes, drawn from a shake's own stream.
inline int next_late(random_stream& chance, int most_frames) {
  return chance.between(-most_frames, most_frames);
}

// How many frames late each of the route's key changes comes, the release at its end too, at random
// up to `most_frames` early or late.
std::vector<int> frames_late(const input_script& route, int most_frames, std::uint64_t seed);

// The route with each of its key changes, the release at its end too, moved at random up to
// `most_frames` early or late, as `frames_late` gives. Every stretch keeps at least one frame.
input_script shaken(const input_script& route, int most_frames, std::uint64_t seed);

}  // namespace quorbel::solver
