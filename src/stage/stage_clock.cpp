/*
 * Splits a capped count of frames into minutes, seconds and hundredths, each padded to two digits.
 */
#include "stage/stage_clock.h"

#include <algorithm>

#include "engine/numbers.h"

namespace quorbel {
namespace {

constexpr int frames_per_minute = 60 * frames_per_second;
constexpr int longest_shown = 10 * frames_per_minute;

std::string two_digits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string time_string_for(int frames) {
  const int shown = std::min(frames, longest_shown);
  // At 60 frames a second, 3725 frames give 01:02.08. The 5 left over make 8.33 hundredths, and
  // even 59 make only 98.
  return two_digits(shown / frames_per_minute) + ":" +
         two_digits(shown % frames_per_minute / frames_per_second) + "." +
         two_digits(round_nearest(hundredths_for(shown % frames_per_second)));
}

}  // namespace quorbel
