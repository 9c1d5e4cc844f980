#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "frame/globals.h"
#include "stage/hero_body.h"
#include "support/test_game.h"

namespace quorbel {

// A stage one screen high whose last row is floor, with an enemy at each `e`.
struct enemy_room : test_game {
  static constexpr int height_in_tiles = 17;
  static constexpr double floor_y = (height_in_tiles - 1) * tile_size;

  struct setting {
    std::string theme = "Forest";
    bool hard = false;
    std::string name = "Test";
    std::string more;  // further lines of the room file
  };

  enemy_room(const std::string& enemy, std::initializer_list<std::string> rows)
      : enemy_room(enemy, rows, setting()) {}

  enemy_room(const std::string& enemy, std::initializer_list<std::string> rows, const setting& how)
      : enemy_type(enemy.substr(0, enemy.find(' '))) {
    globals(w).hard_mode = how.hard;
    std::string text =
        "stage " + how.theme + "\nmark e " + enemy + "\n" + how.more + "\npanel 0 0\n";
    for (auto row = rows.size(); row < height_in_tiles; ++row) {
      text += std::string(rows.begin()->size(), '.') + "\n";
    }
    for (const std::string& row : rows) text += row + "\n";
    enter(text, how.name);
  }

  instance& enemy() { return the(enemy_type); }
  hero_body& hero() { return *w.first_even_asleep<hero_body>(); }

  int frames_until(std::string_view type, int how_many, int limit = 1200) {
    return run_until([&] { return count(type) == how_many; }, {}, limit);
  }
  int frames_until_shown(sprite_id picture) {
    return run_until([&] { return enemy().sprite == picture; });
  }
  bool hero_dies(std::initializer_list<key> keys = {}, int limit = 900) {
    return run_until([&] { return hero().dead; }, keys, limit) >= 0;
  }

  struct extent {
    double left, right, top, bottom;
  };

  // Where the first of a type goes in so many frames, or until it is gone.
  extent watch(std::string_view type, int frames) {
    const handle<instance> watched = the(type);
    const point start = the(type).position();
    extent seen{start.x, start.x, start.y, start.y};
    for (; frames > 0; --frames) {
      run(1);
      const instance* thing = w.get(watched);
      if (thing == nullptr) break;
      seen = {std::min(seen.left, thing->x), std::max(seen.right, thing->x),
              std::min(seen.top, thing->y), std::max(seen.bottom, thing->y)};
    }
    return seen;
  }

  std::string enemy_type;
};

inline const std::string long_floor(30, '#');

// The hero starts behind a wall, out of harm's way.
inline const std::string far_apart = "#S.#................e........#";

}  // namespace quorbel
