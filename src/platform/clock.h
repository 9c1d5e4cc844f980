#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorbel {

// A moment as a calendar and a clock on the wall show it.
struct date_time {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;

  int weekday() const;      // 0 is Sunday
  int day_of_year() const;  // from 1
  bool operator==(const date_time&) const = default;
};

// Between a moment and its seconds since the start of 1970, with no time zone applied.
double seconds_since_1970(const date_time& moment);
date_time date_time_at(double seconds);

// The form is "2028-02-29T17:05:09". In parsing the time may be left out, and is then noon.
std::string to_text(const date_time& moment);
std::optional<date_time> parse_date_time(std::string_view text);

// The device's clock. The player can set it, so it may jump either way.
class wall_clock {
 public:
  virtual ~wall_clock() = default;

  virtual date_time local_time() const = 0;

  // Seconds since the start of 1970 in UTC, with their fraction.
  virtual double universal_time() const = 0;
};

}  // namespace quorbel
