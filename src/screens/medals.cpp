/*
 * Judges run times against a stage's target and formats times for display. Times are in hundredths
 * of a second, except in `score_string`, which takes milliseconds. The medal limits all derive
 * from the rounded-up target.
 */
#include "screens/medals.h"

#include <fmt/format.h>

#include "frame/days.h"
#include "frame/globals.h"

namespace quorbel {
namespace {

// A run's time is a count of frames times a rounded fraction, and so comes out a hair too long.
constexpr double judging_tolerance = 0.01;

constexpr double gold_factor = 1.5;
constexpr double silver_factor = 2;

std::string time_string(int hundredths) {
  const int whole_seconds = hundredths / 100;
  // Minutes wrap at 60, as there is no field for hours. 6150 gives 01:01.50.
  return fmt::format("{:02}:{:02}.{:02}", whole_seconds / 60 % 60, whole_seconds % 60,
                     hundredths % 100);
}

}  // namespace

double medal_time(medal prize, double target) {
  // Rounding comes before the factors: a target of 1000.2 gives 1001 for the star, 1501.5 for gold
  // and 2002 for silver.
  const double star_time = round_up(target);
  switch (prize) {
    case medal::star: return star_time;
    case medal::gold: return star_time * gold_factor;
    case medal::silver: return star_time * silver_factor;
    case medal::bronze: break;
  }
  return no_time;
}

medal medal_for(double time_h, double target) {
  // The strictest medal is tried first, since a star time would also pass for gold and silver.
  for (const medal prize : {medal::star, medal::gold, medal::silver}) {
    if (time_h <= medal_time(prize, target) + judging_tolerance) return prize;
  }
  return medal::bronze;
}

std::optional<double> best_time_of(const world& w, int stage) {
  const double stored = globals(w).progress->best_times_h.at(stage);
  // Zero and `no_time` both count as no time yet.
  return stored > 0 && stored < no_time ? std::optional(stored) : std::nullopt;
}

std::optional<medal> best_medal_of(const world& w, int stage) {
  const std::optional<double> best = best_time_of(w, stage);
  return best ? std::optional(medal_for(*best, day_of(stage).srank_time)) : std::nullopt;
}

std::string best_time_string(const world& w, int stage) {
  return best_time_of(w, stage) ? globals(w).progress->best_times.at(stage)
                                : threshold_string(no_time);
}

// Rounds a fraction up, whereas `score_string` drops it: 1234.5 hundredths read 00:12.35 here, and
// 12345 milliseconds read 00:12.34 there.
std::string threshold_string(double time_h) { return time_string(round_up(time_h)); }

std::string score_string(int milliseconds) { return time_string(milliseconds / 10); }

}  // namespace quorbel
