#pragma once

#include <string>

namespace quorbel {

// A line of a leaderboard. It comes from the network, so none of it can be taken on trust. An
// answer that a port cannot decode into these is dropped there.
struct board_row {
  int rank = 0;   // from 1
  int score = 0;  // milliseconds
  std::string name{};
  std::string user_id{};  // the store's boards only
};

}  // namespace quorbel
