#pragma once

#include <string>

#include "stage/hero_body.h"
#include "support/test_game.h"

namespace quorbel {

// A walled hall with the hero standing in it, and one object in mid-air: a type and its settings.
// `more` is further lines of the room.
class playground : public test_game {
 public:
  static constexpr point spot{320, 256};

  explicit playground(const std::string& object, const std::string& more = "")
      : subject_(object.substr(0, object.find(' '))) {
    const std::string solid = std::string(40, '#') + "\n";
    std::string room = "stage Forest\nmark o " + object + "\n" + more + "\npanel 0 0\n" + solid;
    for (int row = 1; row < 16; ++row) {
      std::string cells = "#" + std::string(38, '.') + "#\n";
      if (row == 8) cells[10] = 'o';
      if (row == 15) cells[2] = 'S';
      room += cells;
    }
    enter(room + solid + solid);
    emerge();
    run(60);
    forget_sounds();
  }

  hero_body& hero() { return the<hero_body>(); }
  instance& subject() { return the(subject_); }

  // Lets him fall from just above the thing's middle.
  hero_body& drop_hero_onto(const instance& thing) {
    hero().place({thing.centre().x, thing.bounds().top - 30.0});
    hero().halt();
    return hero();
  }

 private:
  std::string subject_;
};

}  // namespace quorbel
