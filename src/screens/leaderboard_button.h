#pragma once

#include <string>

#include "engine/object.h"
#include "screens/leaderboards.h"

namespace quorbel {

// On the results panel: where the player stands, once the board has said.
class leaderboard_button : public object<leaderboard_button> {
 public:
  static void describe(kind<leaderboard_button>& k);
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void on_answer(world& w, const answer& news) override;
  void draw(const world& w, canvas& c) const override;

  std::string lb_id;
  bool cheating = false;
  int rank = placing_request::unranked;

 private:
  placing_request placing_;
};

}  // namespace quorbel
