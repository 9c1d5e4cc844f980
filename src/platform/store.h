#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/board_row.h"

namespace quorbel {

// The answer to either of store_service's downloads.
struct store_scores {
  int request = 0;
  std::vector<board_row> rows;
};

// The desktop store's client, in a build that is linked to one.
class store_service {
 public:
  virtual ~store_service() = default;

  virtual void update() = 0;  // once a frame
  virtual void shut_down() = 0;

  virtual bool achievement_unlocked(std::string_view id) const = 0;
  virtual void unlock_achievement(std::string_view id) = 0;

  virtual std::string player_id() const = 0;
  virtual void upload_score(std::string_view board, int milliseconds) = 0;

  // Each gives the id, never 0, that its answer will carry. Both ends are included.
  virtual int download_around_player(std::string_view board, int from, int to) = 0;
  virtual int download_ranks(std::string_view board, int first, int last) = 0;
};

}  // namespace quorbel
