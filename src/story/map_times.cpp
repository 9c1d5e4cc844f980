/*
 * Turns stored time texts into hundredths of a second and adds them into one text. A malformed
 * entry counts as never_finished, so it lengthens the total instead of stopping the sum.
 */
#include "story/map_times.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace quorbel {
namespace {

constexpr int never_finished = 60000;

// Two digits at `from`, or -1.
int two_digits(std::string_view text, std::size_t from) {
  const auto digit = [&](std::size_t at) {
    const char c = text[at];
    return c >= '0' && c <= '9' ? c - '0' : -1;
  };
  const int tens = digit(from);
  const int units = digit(from + 1);
  return tens < 0 || units < 0 ? -1 : tens * 10 + units;
}

}  // namespace

int hundredths_in(std::string_view time_text) {
  if (time_text.size() != 8 || time_text[2] != ':' || time_text[5] != '.') return never_finished;
  const int minutes = two_digits(time_text, 0);
  const int seconds = two_digits(time_text, 3);
  const int hundredths = two_digits(time_text, 6);
  if (minutes < 0 || seconds < 0 || seconds > 59 || hundredths < 0) return never_finished;
  // "01:23.45" gives 8345. "12:00.00" gives 72000, which is cut to 60000, so a slow finish never
  // counts for more than no finish.
  return std::min(never_finished, (minutes * 60 + seconds) * 100 + hundredths);
}

std::string total_time_string(const std::vector<std::string>& best_times) {
  std::int64_t total = 0;
  for (std::size_t stage = 1; stage < best_times.size(); ++stage) {
    total += hundredths_in(best_times[stage]);
  }
  // Entries of 8345 and 60000 add up to 68345, which is 683 seconds and 45 hundredths:
  // "00:11:23:45".
  const std::int64_t seconds = total / 100;
  return fmt::format("{:02}:{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60,
                     total % 100);
}

}  // namespace quorbel
