/*
 * Converts between calendar moments, seconds since 1970 and text by way of std::chrono's count of
 * days. Both conversions to and from seconds leave time zones and leap seconds out. Parsing leans
 * on all the rest: it reads the fields, turns them into seconds and back into text, and accepts
 * only an exact match.
 */
#include "platform/clock.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>

namespace quorbel {
namespace {

namespace chrono = std::chrono;

chrono::sys_days day_of(const date_time& moment) {
  return chrono::year(moment.year) / moment.month / moment.day;
}

// Stops at the first character that is not a digit, and gives 0 when there is none at the start,
// so it reports no errors itself.
int number_in(std::string_view digits) {
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace

int date_time::weekday() const {
  return static_cast<int>(chrono::weekday(day_of(*this)).c_encoding());
}

int date_time::day_of_year() const {
  return static_cast<int>((day_of(*this) - day_of({.year = year})).count()) + 1;
}

double seconds_since_1970(const date_time& moment) {
  const auto since = day_of(moment).time_since_epoch() + chrono::hours(moment.hour) +
                     chrono::minutes(moment.minute) + chrono::seconds(moment.second);
  return chrono::duration<double>(since).count();
}

// Rounds down, not towards zero, so that moments before 1970 come out right: -0.5 becomes -1,
// which is 1969-12-31T23:59:59.
date_time date_time_at(double seconds) {
  const chrono::sys_seconds moment(chrono::seconds(std::llround(std::floor(seconds))));
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(moment - midnight);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(time.hours().count()),
          .minute = static_cast<int>(time.minutes().count()),
          .second = static_cast<int>(time.seconds().count())};
}

std::string to_text(const date_time& moment) {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", moment.year, moment.month, moment.day,
                     moment.hour, moment.minute, moment.second);
}

std::optional<date_time> parse_date_time(std::string_view text) {
  std::string whole(text);
  if (whole.find('T') == std::string::npos) whole += "T12:00:00";
  // The fields are cut out at fixed places, so the length must be exactly 19. Wrong separators or
  // a day such as 2027-02-30, which comes back as 2027-03-02, fail the comparison below.
  if (whole.size() != to_text({}).size()) return std::nullopt;

  const auto field = [&](std::size_t start, std::size_t size) {
    return number_in(std::string_view(whole).substr(start, size));
  };
  const date_time moment{field(0, 4),  field(5, 2),  field(8, 2),
                         field(11, 2), field(14, 2), field(17, 2)};

  // Only a moment that exists comes back from its seconds as it was written.
  if (to_text(date_time_at(seconds_since_1970(moment))) != whole) return std::nullopt;
  return moment;
}

}  // namespace quorbel
