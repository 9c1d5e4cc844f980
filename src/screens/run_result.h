#pragma once

#include <string>

#include "screens/medals.h"

namespace quorbel {

// A finished run, and what was made of it.
struct run_result {
  int stage = 0;
  double time_h = 0;
  std::string time_text;

  std::string stage_name;
  std::string best_text;  // the best time before this run
  std::string lb_id;
  medal medal_got = medal::bronze;
  bool new_best = false;
  bool first_star = false;
  bool day_over = false;  // the stage is no longer today's
  bool cheating = false;  // the time does not count for the boards
};

// Once for each finish: carries on the streak, awards the medal, any first star and the
// achievements, keeps a best time, saves, and posts the time.
run_result judge_run(world& w, int stage, double time_h, std::string time_text);

// What a phone's share sheet is given.
std::string share_text(const world& w, const run_result& run);

}  // namespace quorbel
