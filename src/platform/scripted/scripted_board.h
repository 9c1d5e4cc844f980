#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/board_row.h"

namespace quorbel {

// What a stand-in's leaderboard holds, under whichever name it is asked for. It starts empty, and
// posting a score does not change it.
struct scripted_board {
  std::vector<board_row> ranks(int first, int last) const {
    std::vector<board_row> found;
    std::ranges::copy_if(rows, std::back_inserter(found), [&](const board_row& row) {
      return row.rank >= first && row.rank <= last;
    });
    return found;
  }

  std::vector<board_row> around_player(int from, int to) const {
    return player_rank > 0 ? ranks(player_rank + from, player_rank + to) : std::vector<board_row>();
  }

  std::vector<board_row> rows;
  int player_rank = -1;
};

}  // namespace quorbel
