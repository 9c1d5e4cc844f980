#pragma once

#include <cstdint>
#include <optional>
#include <span>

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

// The slowest time of a person's route, in hundredths, as it is and shaken with each seed; none if
// one of those runs fails.
std::optional<double> slowest_shaken(const world& start, const input_script& persons,
                                     std::span<const std::uint64_t> seeds);

bool wins_gold(const world& start, double hundredths);

}  // namespace quorbel::rig
