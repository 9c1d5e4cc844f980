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

// Runs him to one button and the other in turn, waiting `rest` frames on each, until the Boss is
// gone or has as much health left as `down_to`. Gives the rounds that it took, or -1 if he died
// or the rounds ran out. `walk` takes him to a button's middle.
template <class Boss, class Walk>
int fight_between_buttons(test_game& game, double first, double second, Walk walk, int rest,
                          int down_to = 0, int rounds = 60) {
  for (int round = 0; round < rounds; ++round) {
    const Boss* him = game.w.first<Boss>();
    if (him == nullptr || him->boss_health <= down_to) return round;
    if (game.the<hero_body>().dead) return -1;
    walk(round % 2 == 0 ? first : second);
    game.run(rest);
  }
  return -1;
}

// Kills him, and waits for the room to come back with the Boss whole again and not yet fighting.
// Gives the frames that it took, or -1.
template <class Boss>
int die_and_come_back(test_game& game, int full_health) {
  game.the<hero_body>().kill_hero(game.w);
  return game.run_until(
      [&] {
        const Boss* again = game.w.first<Boss>();
        return again != nullptr && again->boss_health == full_health && !again->go;
      },
      {}, 600);
}

}  // namespace quorbel
