#pragma once

#include <cstdint>
#include <cstring>

#include "engine/colour.h"

// Painting along one row of ARGB pixels. The row that is painted on counts as opaque, and its
// alpha means nothing afterwards.

namespace quorbel::blending {

using pixel = std::uint32_t;

// A look is a tint and an alpha, which multiply a picture's own. This one changes nothing.
inline constexpr pixel plain = 0xffffffff;

constexpr pixel pixel_of(colour paint, std::uint8_t alpha) {
  return pixel{alpha} << 24U | pixel{paint.red} << 16U | pixel{paint.green} << 8U | paint.blue;
}
constexpr bool is_opaque(pixel paint) { return paint >> 24U == 255; }
constexpr bool is_clear(pixel paint) { return paint >> 24U == 0; }

// Four pixels are worked on at once, in vectors that every desktop processor has. Their channels
// are taken two at a time, so that each has sixteen bits to be multiplied in.
using quad = pixel __attribute__((vector_size(16)));
using channels = std::uint16_t __attribute__((vector_size(16)));

inline channels channels_of(quad pixels) { return reinterpret_cast<channels>(pixels); }
inline channels blue_and_red(quad pixels) { return channels_of(pixels) & 0xff; }
inline channels green_and_alpha(quad pixels) { return channels_of(pixels) >> 8; }

// From a scale of 255 to one of 256, where dividing is a shift.
inline channels weight_of(channels level) { return level + (level >> 7); }

// From channels that have been multiplied by weights.
inline quad joined(channels blue_red, channels green_alpha) {
  return reinterpret_cast<quad>(blue_red >> 8 | (green_alpha & 0xff00));
}

inline quad with_look(quad pixels, pixel look) {
  const quad by = quad{} + look;
  return joined(blue_and_red(pixels) * weight_of(blue_and_red(by)),
                green_and_alpha(pixels) * weight_of(green_and_alpha(by)));
}

inline quad over(quad front, quad back) {
  const quad alpha = front >> 24;
  const channels shown = weight_of(channels_of(alpha | alpha << 16));
  const channels left = 256 - shown;
  return joined(blue_and_red(front) * shown + blue_and_red(back) * left,
                green_and_alpha(front) * shown + green_and_alpha(back) * left);
}

// Each pixel of `to` becomes mix(its fellow in `from`, itself).
template <class Mix>
inline void combine(pixel* to, const pixel* from, int length, Mix mix) {
  int x = 0;
  for (; x + 4 <= length; x += 4) {
    quad front;
    quad back;
    std::memcpy(&front, from + x, sizeof front);
    std::memcpy(&back, to + x, sizeof back);
    const quad mixed = mix(front, back);
    std::memcpy(to + x, &mixed, sizeof mixed);
  }
  for (; x < length; ++x) to[x] = mix(quad{from[x]}, quad{to[x]})[0];
}

inline void fill_row(pixel* to, int length, pixel paint, pixel look = plain) {
  const quad front = with_look(quad{} + paint, look);
  if (is_opaque(paint & look)) {
    combine(to, to, length, [=](quad, quad) { return front; });
  } else {
    combine(to, to, length, [=](quad, quad back) { return over(front, back); });
  }
}

inline void copy_row(pixel* to, const pixel* from, int length) {
  combine(to, from, length, [](quad front, quad) { return front; });
}

inline void blend_row(pixel* to, const pixel* from, int length, pixel look) {
  if (look == plain) {
    combine(to, from, length, [](quad front, quad back) { return over(front, back); });
  } else {
    combine(to, from, length,
            [=](quad front, quad back) { return over(with_look(front, look), back); });
  }
}

}  // namespace quorbel::blending
