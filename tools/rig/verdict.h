#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/world.h"
#include "platform/scripted/input_script.h"

namespace quorbel::rig {

// Replays a stage's fastest route, and a person's route as it is and shaken, and prints
//   ROOM HUNDREDTHS TARGET RATIO flip=SHARE person=RATIO person_flip=SHARE shaken=RATIO
// with the reasons after a miss: the person's ratio and flip share are those of the route as it is,
// and `shaken` gives the slowest of its shaken runs. A room that is no day's stage has no target to
// miss. Returns whether the routes prove the stage.
bool report_routes(const world& start, const input_script& fastest,
                   const std::optional<input_script>& persons);

// A person's route, run as it is and shaken with each seed.
struct shaken_runs {
  struct miss {
    std::uint64_t seed;
    int frame;  // at which the run failed, or ended too late for gold
    std::string fault;
  };

  double slowest = 0;  // in hundredths
  int lost = 0;        // runs that fail
  std::string first_fault;
  std::vector<miss> missed;  // the shaken runs that fail or miss gold, in the seeds' order
};

shaken_runs run_shaken(const world& start, const input_script& persons,
                       std::span<const std::uint64_t> seeds);

bool wins_gold(const world& start, double hundredths);

}  // namespace quorbel::rig
