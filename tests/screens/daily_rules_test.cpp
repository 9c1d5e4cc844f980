/*
 * Checks the rules for the daily stage, the streak, the medals and the writing of times.
 */
#include "screens/daily_rules.h"

#include <gtest/gtest.h>

#include "screens/medals.h"
#include "stage/stage_clock.h"

namespace quorbel {
namespace {

TEST(daily_rules, a_date_keeps_its_stage_in_a_leap_year) {
  // Stages follow the days of a common year, so 1 March is 60 in every year, and 29 February gets
  // 366 to itself.
  const std::pair<const char*, int> cases[] = {
      {"2027-01-01", 1},   {"2027-03-01", 60}, {"2027-12-31", 365}, {"2028-02-28", 59},
      {"2028-02-29", 366}, {"2028-03-01", 60}, {"2028-12-31", 365}, {"2100-03-01", 60}};
  for (const auto& [date, stage] : cases)
    EXPECT_EQ(level_for_date(*parse_date_time(date)), stage) << date;
}

TEST(daily_rules, a_streak_grows_only_from_one_day_to_the_next) {
  const struct {
    // Starting from a streak of 4, the next day gives 5, the same day keeps 4 and a gap gives 1.
    // After stage 59 both 366 and 60 count as the next day.
    int last, stage, streak;
  } cases[] = {{10, 11, 5},   {365, 1, 5}, {59, 366, 5},  {366, 60, 5}, {59, 60, 5}, {11, 11, 4},
               {366, 366, 4}, {10, 12, 1}, {365, 366, 1}, {366, 1, 1},  {366, 61, 1}};
  for (const auto& each : cases) {
    EXPECT_EQ(streak_after(4, each.last, each.stage), each.streak)
        << each.last << " to " << each.stage;
  }
}

TEST(medals, a_time_on_a_threshold_earns_its_medal) {
  const struct {
    double time, target;
    medal prize;
  } cases[] = {{hundredths_for(711), 1185, medal::star},
               {hundredths_for(712), 1185, medal::gold},
               {2893.9, 2893.33, medal::star},
               {4341, 2893.33, medal::gold},
               {hundredths_for(1422), 1185, medal::silver},
               {2371, 1185, medal::bronze}};
  for (const auto& each : cases)
    EXPECT_EQ(medal_for(each.time, each.target), each.prize) << each.time;
}

TEST(medals, thresholds_are_written_rounded_up_and_scores_down) {
  EXPECT_EQ(threshold_string(1777.5), "00:17.78");
  // Rounding up carries into the minutes.
  EXPECT_EQ(threshold_string(5999.5), "01:00.00");
  EXPECT_EQ(score_string(3723456), "02:03.45");
}

}  // namespace
}  // namespace quorbel
