#pragma once

namespace quorbel {

// Speeds are designed in units; this many pixels a frame make one.
inline constexpr double speed_scale = 0.1749993;

// Hundredths of a second in a frame. Most accelerations are multiplied by it too.
inline constexpr double stepadjust = 1.666666;

// Pixels a frame.
constexpr double units(double speed) { return speed * speed_scale; }

// Pixels a frame, gained in each frame.
constexpr double acceleration(double rate) { return rate * speed_scale * stepadjust; }

}  // namespace quorbel
