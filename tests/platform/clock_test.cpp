/*
 * Checks that date text is read strictly, with leap years respected, and that the scripted clock
 * moves on by one second for every sixty frames.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "platform/scripted/scripted_clock.h"

namespace quorbel {
namespace {

TEST(clock, reads_only_moments_that_exist) {
  const date_time leap_day = parse_date_time("2028-02-29T17:05:09").value();
  EXPECT_EQ(leap_day, (date_time{2028, 2, 29, 17, 5, 9}));
  // That day is a Tuesday, so Monday counts as 1.
  EXPECT_EQ(leap_day.weekday(), 2);
  EXPECT_EQ(parse_date_time("2028-12-31").value().day_of_year(), 366);

  for (const char* text : {"", "2027-02-29", "2028-13-01", "2028-00-10", "2028-01-01T24:00:00",
                           "2028/01/01", "2028-1-1", "2028-01-01T12:00:00Z", "year-mm-dd"}) {
    EXPECT_FALSE(parse_date_time(text)) << text;
  }
}

TEST(scripted_clock, sixty_frames_carry_it_over_midnight) {
  scripted_clock scripted;
  scripted.set({2039, 12, 31, 23, 59, 59});
  for (int frame = 0; frame < 59; ++frame) scripted.advance_frame();
  EXPECT_EQ(scripted.local_time().year, 2039);

  // Only the sixtieth frame completes the second and turns the year.
  scripted.advance_frame();
  scripted.seconds_ahead_of_utc = 3600;
  EXPECT_EQ(scripted.local_time(), (date_time{2040, 1, 1}));
  // The local hour is unchanged by the offset; universal time is the same moment counted from
  // 1970, less one hour.
  EXPECT_EQ(scripted.universal_time(), 2208988800.0 - 3600);
}

}  // namespace
}  // namespace quorbel
