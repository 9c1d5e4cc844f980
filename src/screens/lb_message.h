#pragma once

#include <string_view>

namespace quorbel {

class world;

// Android, signed in: opens the service's own screen on a board; the first time, behind a notice
// on how to read it. Either way the room's board_opener is re-armed.
void open_games_board(world& w, std::string_view board);

}  // namespace quorbel
