#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"

namespace quorbel {

struct platform;

// Reads the baked folder's catalogue and tables, once for the program, and gives its rooms. A room
// is asked for by its name or by the path of its file. Throws content_error.
std::shared_ptr<const room_source> open_content(const std::string& folder);

// The names of all rooms that have a file of their own.
std::vector<std::string> room_names(const std::string& folder);

// A world in the first room, linked to `devices`, which must outlive it.
world start_game(std::shared_ptr<const room_source> rooms, platform& devices);

// As start_game, then stepped until start-up has run and the save is loaded.
world start_up(std::shared_ptr<const room_source> rooms, platform& devices);

// As start_up, then on to `room`.
world start_game_in(const std::string& room, std::shared_ptr<const room_source> rooms,
                    platform& devices);

}  // namespace quorbel
