#pragma once

#include "stage/decor.h"

namespace quorbel {

struct hero_body;

// A small animal that lives in a stage and minds the hero, but never hinders him.
struct critter : object<critter, decor> {
  static constexpr double shy_distance = 90;
  static constexpr double flight_speed = 2.61;

  // The hero, if he is this near and the room is not one in which animals are tame.
  const hero_body* hero_within(const world& w, double distance = shy_distance) const;

  // The sign of the way that leads away from him.
  double away_from(const hero_body& hero) const;
};

// Three drops of water from the foot of something that has met it.
void splash_water(world& w, const instance& source);

}  // namespace quorbel
