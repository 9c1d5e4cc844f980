#pragma once

#include <cmath>

#include "engine/geometry.h"
#include "stage/hero_body.h"
#include "support/test_game.h"

namespace quorbel {

// Walks the hero by the arrow keys until his middle is within `near` pixels of `middle`, for at
// most `limit` frames, and lets him settle for two more.
inline void walk_hero_to(test_game& game, double middle, double near = 6, int limit = 400) {
  hero_body& hero = game.the<hero_body>();
  const key way = hero.centre().x > middle ? key::left : key::right;
  game.run_until([&] { return std::abs(hero.centre().x - middle) < near; }, {way}, limit);
  game.run(2);
}

// Puts him at `at`, still, and lets him come down onto whatever is under him.
inline void drop_hero_at(test_game& game, point at) {
  hero_body& hero = game.the<hero_body>();
  hero.place(at);
  hero.halt();
  game.run_until([&] { return hero.on_ground; }, {}, 120);
}

}  // namespace quorbel
