#pragma once

namespace quorbel {

// A position or an offset in pixels; y grows downward.
struct point {
  double x = 0;
  double y = 0;

  constexpr point operator+(point other) const { return {x + other.x, y + other.y}; }
  constexpr point operator-(point other) const { return {x - other.x, y - other.y}; }
  constexpr point operator*(double factor) const { return {x * factor, y * factor}; }
  bool operator==(const point&) const = default;
};

// A collision box: whole pixels, all four edges inclusive. The default one is empty.
struct box {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;

  constexpr bool empty() const { return right < left || bottom < top; }
  constexpr int width() const { return right - left + 1; }
  constexpr int height() const { return bottom - top + 1; }
  constexpr bool overlaps(const box& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom &&
           other.top <= bottom && !empty() && !other.empty();
  }
  constexpr bool contains(point p) const {
    return p.x >= left && p.x < right + 1 && p.y >= top && p.y < bottom + 1;
  }
  bool operator==(const box&) const = default;
};

// An area for drawing and viewing.
struct rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr point corner() const { return {x, y}; }
  constexpr point centre() const { return {x + width / 2, y + height / 2}; }
  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr bool strictly_contains(point p) const {
    return p.x > x && p.x < right() && p.y > y && p.y < bottom();
  }
  bool operator==(const rect&) const = default;
};

// Angles are degrees, counterclockwise from the right as seen on screen.
double radians(double degrees);
point polar(double length, double degrees);
point rotated(point offset, double degrees);
double direction_of(point offset);  // from 0 up to 360
double length_of(point offset);

// The distance between two boxes: 0 when they touch or overlap.
double gap_between(const box& a, const box& b);

}  // namespace quorbel
