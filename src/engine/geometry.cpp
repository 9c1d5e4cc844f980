/*
 * Does plane geometry with angles in degrees, where y grows downward: 0 points right and 90 points
 * up. rotated and direction_of must keep the same sense of turning, since one undoes the other.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorbel {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

point polar(double length, double degrees) { return rotated({length, 0}, degrees); }

point rotated(point offset, double degrees) {
  // Quarter turns are exact, so that what moves along an axis stays on it.
  double turn = std::fmod(degrees, 360);
  // fmod keeps the sign, so -90 becomes 270 and meets the exact case below.
  if (turn < 0) turn += 360;
  if (turn == 0) return offset;
  if (turn == 90) return {offset.y, -offset.x};
  if (turn == 180) return {-offset.x, -offset.y};
  if (turn == 270) return {-offset.y, offset.x};
  const double cos = std::cos(radians(turn));
  const double sin = std::sin(radians(turn));
  return {offset.x * cos + offset.y * sin, offset.y * cos - offset.x * sin};
}

double direction_of(point offset) {
  if (offset == point{}) return 0;
  // y is negated because it grows downward: (0, 1) gives -90, returned as 270.
  const double degrees = std::atan2(-offset.y, offset.x) * 180 / std::numbers::pi;
  return degrees < 0 ? degrees + 360 : degrees;
}

double length_of(point offset) { return std::sqrt(offset.x * offset.x + offset.y * offset.y); }

double gap_between(const box& a, const box& b) {
  // Right and bottom edges belong to the box, hence the 1: a right edge at 9 and a left edge at 12
  // leave a gap of 2. Overlap counts as 0.
  const int across = std::max({0, a.left - b.right - 1, b.left - a.right - 1});
  const int down = std::max({0, a.top - b.bottom - 1, b.top - a.bottom - 1});
  return length_of({static_cast<double>(across), static_cast<double>(down)});
}

}  // namespace quorbel
