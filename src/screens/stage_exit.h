#pragma once

#include <cstdint>

namespace quorbel {

class world;

enum class way_out : std::uint8_t { home, restart };

// From a menu that lies over a stage, paused or not: covers the view, and then changes the room.
void leave_stage(world& w, way_out way);

// What going back to the landing screen does for the world map.
void raise_highest_level(world& w);

}  // namespace quorbel
