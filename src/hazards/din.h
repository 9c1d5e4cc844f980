#pragma once

#include <algorithm>

#include "engine/world.h"

// The looping noise of something huge, which is the louder the nearer it is.

namespace quorbel {

inline constexpr double din_interval = 12;  // frames from one measurement to the next
inline constexpr double earshot = 500;

// It holds for every playing copy of the sound.
inline void set_din(world& w, sound_id loop, double distance) {
  w.audio.set_gain(loop, std::max(0.0, 1 - distance / earshot));
}

}  // namespace quorbel
