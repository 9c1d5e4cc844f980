#pragma once

#include "stage/families.h"

// The families by which crates know what is around them. Most of their members live further
// down, and join by deriving from these.

namespace quorbel {

// `hurt_area`: a big crate splashes into it.
struct still_liquids : object<still_liquids, liquids> {};

// `rising_water`, but not the fill beneath it: floaters ride on the first one's y.
struct rising_liquids : object<rising_liquids, liquids> {};

// The water of a boss's arena, whose y the float crates follow on that boss's day.
struct arena_water : object<arena_water, liquids> {};

// `quicksand_area`: a crate that touches it sinks. Its y is the surface.
struct quicksands : object<quicksands> {};

// Ledges and falling blocks: a crate slides on them as on the ground, where other platforms would
// take it for a ride.
struct firm_platforms : object<firm_platforms, platforms> {};

// A marker that takes a crate off its moving platform for good.
struct crate_stop : object<crate_stop> {
  static void describe(kind<crate_stop>& k);
};

}  // namespace quorbel
