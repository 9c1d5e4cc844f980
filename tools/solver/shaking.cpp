#include "solver/shaking.h"

#include <algorithm>

#include "engine/random.h"

namespace quorbel::solver {

input_script shaken(const input_script& route, int most_frames, std::uint64_t seed) {
  random_stream chance(seed);
  input_script moved;
  int frames_late = 0;  // of the change that began this stretch
  for (const input_stretch& stretch : route.stretches) {
    const int next_late = chance.between(-most_frames, most_frames);
    moved.stretches.push_back(
        {std::max(1, stretch.frames - frames_late + next_late), stretch.held});
    frames_late = next_late;
  }
  return moved;
}

}  // namespace quorbel::solver
