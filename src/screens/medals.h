#pragma once

#include <cstdint>
#include <optional>
#include <string>

// How a time is judged and written. Times are in hundredths of a second.

namespace quorbel {

class world;

enum class medal : std::uint8_t { star, gold, silver, bronze };

// The slowest time that earns a medal, on a stage with this target. Bronze is for any finish.
double medal_time(medal prize, double target);
medal medal_for(double time_h, double target);

// None for a stage that was never finished inside ten minutes.
std::optional<double> best_time_of(const world& w, int stage);
std::optional<medal> best_medal_of(const world& w, int stage);

// "10:00.00" where there is no best time.
std::string best_time_string(const world& w, int stage);

// As MM:SS.hh. A threshold is rounded up and a board's score down; hours are not shown.
std::string threshold_string(double time_h);
std::string score_string(int milliseconds);

}  // namespace quorbel
