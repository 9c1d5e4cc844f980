#pragma once

#include <cstdint>

#include "engine/kind.h"

namespace quorbel {

// The way that a hazard points.
enum class heading : std::uint8_t { left, right, up, down };

constexpr bool sideways(heading way) { return way == heading::left || way == heading::right; }

// One pixel that way.
constexpr point unit_step(heading way) {
  const double along = way == heading::left || way == heading::up ? -1 : 1;
  return sideways(way) ? point{along, 0} : point{0, along};
}

// One pixel square to that way: down or to the right.
constexpr point unit_across(heading way) { return sideways(way) ? point{0, 1} : point{1, 0}; }

// A value for each way.
template <class Value>
struct by_heading {
  Value left, right, up, down;

  constexpr const Value& operator[](heading way) const {
    if (sideways(way)) return way == heading::left ? left : right;
    return way == heading::up ? up : down;
  }
};

template <class T, class Owner>
void facing_setting(kind<T>& k, heading Owner::*field) {
  k.choice("facing", field,
           {{"left", heading::left},
            {"right", heading::right},
            {"up", heading::up},
            {"down", heading::down}});
}

}  // namespace quorbel
