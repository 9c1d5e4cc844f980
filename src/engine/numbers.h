#pragma once

namespace quorbel {

inline constexpr int frames_per_second = 60;
inline constexpr int tile_size = 32;

// Sums of fractions drift. A value this close to a threshold has reached it.
inline constexpr double tolerance = 0.00001;

constexpr bool at_least(double value, double threshold) { return value >= threshold - tolerance; }
constexpr bool at_most(double value, double threshold) { return value <= threshold + tolerance; }
constexpr bool about(double a, double b) { return at_least(a, b) && at_most(a, b); }

constexpr int round_down(double value) {
  const int whole = static_cast<int>(value);
  return value < whole ? whole - 1 : whole;
}
constexpr int round_up(double value) { return -round_down(-value); }
constexpr int round_nearest(double value) { return round_down(value + 0.5); }

constexpr int sign(double value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

// `value` moved by `step` toward `target`, without passing it.
constexpr double approach(double value, double target, double step) {
  if (value < target) return value + step < target ? value + step : target;
  return value - step > target ? value - step : target;
}

constexpr double seconds(double count) { return count * frames_per_second; }

// The one rule by which a fractional count becomes whole frames.
constexpr int whole_frames(double frames) {
  const int whole = round_up(frames - tolerance);
  return whole < 1 ? 1 : whole;
}

}  // namespace quorbel
