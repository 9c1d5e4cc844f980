#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "hero/pibbet.h"
#include "support/test_game.h"

namespace quorbel {

// A yard with a wall at each end and a floor that stops short of the right one. The hero starts at
// x = 176.
class hero_test : public testing::Test {
 protected:
  static constexpr double floor_y = 640;
  static constexpr double standing_y = floor_y - 19;
  static constexpr double floor_end = 1120;
  static constexpr double pixel_fraction = 0.001;

  hero_test() : yard_(20, "#" + std::string(43, '.') + "#") {
    yard_.resize(23, std::string(35, '#') + ".........#");
    draw(5, 19, {"S"});
  }

  // Adds marks to the yard, for the next time that it is entered.
  void draw(int column, int row, std::initializer_list<std::string> rows) {
    for (const std::string& marks : rows) yard_.at(row++).replace(column, marks.size(), marks);
  }

  void bury(const std::string& more = "", const std::string& theme = "Forest",
            const std::string& name = "Test") {
    std::string room = "stage " + theme + "\npanel 0 0\n";
    for (const std::string& row : yard_) room += row + "\n";
    game.run(1);  // lets go of the keys
    game.enter(more + "\n" + room, name);
  }

  // He stands still, a moment after coming out.
  void stand(const std::string& more = "", const std::string& theme = "Forest",
             const std::string& name = "Test") {
    bury(more, theme, name);
    game.emerge();
    ASSERT_TRUE(hero().on_ground);
    game.run(12);
    game.forget_sounds();
  }

  // He is let go in the air, from rest.
  void drop_at(point at) {
    hero().place(at);
    hero().halt();
    hero().on_ground = false;
    hero().jump.jump_amnesty = 0;
  }

  int land(std::initializer_list<key> keys = {}) {
    return game.run_until([this] { return hero().on_ground; }, keys);
  }

  // How far above the floor he gets in so many frames.
  double peak(int frames, std::initializer_list<key> keys = {}) {
    double highest = hero().y;
    for (int i = 0; i < frames; ++i) {
      game.run(1, keys);
      highest = std::min(highest, hero().y);
    }
    return standing_y - highest;
  }

  pibbet& hero() { return game.the<pibbet>(); }
  game_globals& settings() { return globals(game.w); }

  test_game game;

 private:
  std::vector<std::string> yard_;
};

}  // namespace quorbel
