#pragma once

#include <cstdint>

// How the menus come and go.

namespace quorbel {

class world;

enum class way_out : std::uint8_t {
  home,     // from a stage, paused or not, to the landing
  restart,  // the same stage again
  help,     // to the intro and the tutorial
  back,     // to the landing from a room beside it, while its music plays on
};

// Clicks, covers the view, and then changes the room.
void leave_room(world& w, way_out way);

// For a room beside the landing: it starts hidden, and is soon wiped in.
void open_side_room(world& w);

// What going to the landing does for the world map.
void raise_highest_level(world& w);

}  // namespace quorbel
