/*
 * Turns a finished run into its result and records what it earned. judge_run first gathers the
 * facts into a run_result, while the stored best is still the old one, and then changes the shared
 * globals through carry_streak, award_star and keep_if_best. Saving comes after these changes, and
 * posting comes last. share_text changes nothing and words a result that judge_run has filled in.
 */
#include "screens/run_result.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

#include "frame/achievements.h"
#include "frame/build_settings.h"
#include "frame/days.h"
#include "frame/globals.h"
#include "frame/saving.h"
#include "platform/platform.h"
#include "screens/daily_rules.h"
#include "screens/leaderboards.h"
#include "screens/lettering.h"

namespace quorbel {
namespace {

constexpr std::array streak_achievements = {std::pair{2, achievement::two_day_streak},
                                            std::pair{5, achievement::five_day_streak},
                                            std::pair{10, achievement::ten_day_streak}};

// In the order of `medal`.
constexpr std::array<std::string_view, 4> medal_emoji = {"\u2B50", "\U0001F947", "\U0001F948",
                                                         "\U0001F949"};

// The stage's number decides and not the date, so a finish after midnight still counts.
void carry_streak(world& w, int stage) {
  game_globals& g = globals(w);
  // Has to be asked before last_streak_day is overwritten below, since the answer depends on the
  // old day.
  const bool continues = streak_continues(g.last_streak_day, stage);
  g.streak = streak_after(g.streak, g.last_streak_day, stage);
  g.last_streak_day = stage;
  for (const auto& [days, earned] : streak_achievements) {
    // A continued streak of 5 unlocks the two-day and the five-day achievement, but not the
    // ten-day one.
    if (continues && g.streak >= days) unlock_achievement(w, earned);
  }
}

// Whether it is the stage's first.
bool award_star(world& w, int stage) {
  // Unlocked for a repeated star as well. The list below keeps one stage from being counted twice
  // in stars_got.
  unlock_achievement(w, achievement::star);
  game_globals& g = globals(w);
  if (std::ranges::count(g.progress->stars_list, stage) > 0) return false;
  g.progress.edit().stars_list.push_back(stage);
  ++g.stars_got;
  return true;
}

// Whether it was better.
bool keep_if_best(world& w, const run_result& run) {
  // An equal time is no new best. A stage without a best is measured against no_time.
  if (at_least(run.time_h, best_time_of(w, run.stage).value_or(no_time))) return false;
  progress_lists& lists = globals(w).progress.edit();
  lists.best_times_h.at(run.stage) = run.time_h;
  lists.best_times.at(run.stage) = run.time_text;
  return true;
}

}  // namespace

run_result judge_run(world& w, int stage, double time_h, std::string time_text) {
  run_result run{
      .stage = stage,
      .time_h = time_h,
      .time_text = std::move(time_text),
      .stage_name = upper_case(day_of(stage).level_name),
      .best_text = best_time_string(w, stage),
      .lb_id = board_id(w, stage, globals(w).dow),
      .medal_got = medal_for(time_h, day_of(stage).srank_time),
      .day_over = stage != todays_stage(w),
      .cheating = barred_from_boards(w),
  };
  // A stage played from a world map on another day is no day's finish.
  if (!run.day_over || !globals(w).played_from_map) carry_streak(w, stage);
  // The short circuit matters: award_star has side effects and must run for a star medal only.
  run.first_star = run.medal_got == medal::star && award_star(w, stage);
  run.new_best = keep_if_best(w, run);
  save_game(w);
  // Being barred withholds the post alone; the star and the best time above are kept.
  if (!run.cheating && !run.day_over) post_score(w, run.lb_id, time_h);
  return run;
}

std::string share_text(const world& w, const run_result& run) {
  const std::string_view link = devices(w).device.system == operating_system::ios
                                    ? build_settings::ios_store_link
                                    : build_settings::android_store_link;
  // Argument {1} is used twice, so the medal stands on both sides of the time.
  return fmt::format(
      "I just completed today's #Quorbel level, {0}, in {1}{2}{1}\n \nDownload Quorbel to compete! "
      "{3}",
      run.stage_name, medal_emoji.at(static_cast<std::size_t>(run.medal_got)), run.time_text, link);
}

}  // namespace quorbel
