/*
 * Maps dates to stages so that a date has the same stage in leap years and other years, and counts
 * streaks in those stage numbers. The streak rules therefore have to mend the two places where
 * neighbouring days are not neighbouring numbers: the new year and the end of February.
 */
#include "screens/daily_rules.h"

#include <chrono>

#include "frame/globals.h"
#include "platform/platform.h"

namespace quorbel {
namespace {

constexpr int first_of_january = 1;
constexpr int twenty_eighth_of_february = 59;
constexpr int first_of_march = 60;
constexpr int new_years_eve = 365;
constexpr int leap_day = stage_count;

}  // namespace

int level_for_date(const date_time& date) {
  const int day = date.day_of_year();
  if (!std::chrono::year(date.year).is_leap() || day <= twenty_eighth_of_february) return day;
  // In a leap year 1 March is day 61 and gets stage 60, as in other years, and 31 December goes
  // from 366 to 365.
  return date.month == 2 ? leap_day : day - 1;
}

int todays_stage(const world& w) { return level_for_date(devices(w).clock().local_time()); }

bool streak_continues(int last_streak_day, int stage) {
  // Must come first, or the leap day would be compared with the number before its own.
  if (stage == leap_day) return last_streak_day == twenty_eighth_of_february;
  return last_streak_day == stage - 1 ||
         (stage == first_of_january && last_streak_day == new_years_eve) ||
         (stage == first_of_march && last_streak_day == leap_day);
}

int streak_after(int streak, int last_streak_day, int stage) {
  if (streak_continues(last_streak_day, stage)) return streak + 1;
  // Finishing the same stage again neither adds nor resets. With a streak of 4 that ended on 59,
  // stage 60 gives 5, stage 59 gives 4 and stage 61 gives 1.
  return last_streak_day == stage ? streak : 1;
}

}  // namespace quorbel
