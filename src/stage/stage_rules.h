#pragma once

#include <cstdint>

// Rules that many objects of a stage share.

namespace quorbel {

class instance;
class world;

// What a few days do differently.
enum class quirk : std::uint8_t {
  gentle_spiky_blocks,  // in hard mode, like the six that follow
  steady_right_cannons,
  steady_other_cannons,
  gentle_burgers,
  steady_hotdogs_and_timers,
  eager_boulders,
  steady_buckets,
  sinking_daikon,  // with the sewer's wall and rubble
  daikon_crates_left,
  daikon_crates_right,
  crates_float_on_boss_water,
  possum_boulders,
  loose_crate_landings,
  liquid_drains_at_goal,
  top_spikes_on_tall_blocks,
  hovering_sundae,
};

bool today_has(const world& w, quirk which);

// `factor` in hard mode, otherwise 1.
double hard_factor(const world& w, double factor);

// Whether the thing is far past an edge of the room and not on its way back. What is thrown up
// may still fall, so with `falls` the top does not count.
bool lost_outside_room(const world& w, const instance& thing, bool falls = false);

}  // namespace quorbel
