#include "solver/progress.h"

#include <gtest/gtest.h>

#include "mechanics/lock_key.h"
#include "support/test_game.h"

namespace quorbel::solver {
namespace {

// Two shaken copies of one room, in one of which a puff came before the key that a boss leaves.
TEST(progress, knows_a_key_made_in_play_by_its_number_and_a_placed_one_by_itself) {
  constexpr std::string_view room = R"(
    stage Castle
    mark k lock_key key_number=1
    mark l lock_key key_number=1
    panel 0 0
    ##############
    #.S..k...l..C#
    ##############
  )";
  test_game early;
  test_game late;
  early.enter(room);
  late.enter(room);
  const progress_reader reader(early.w);
  EXPECT_EQ(reader.read(early.w).signature, reader.read(late.w).signature);

  late.w.create("puff", {64, 32}, 0);
  for (test_game* copy : {&early, &late}) copy->w.create<lock_key>({100, 40}, 0);
  EXPECT_EQ(reader.read(early.w).signature, reader.read(late.w).signature);

  // Which of two placed keys is still there tells one attempt from another.
  const auto take = [](test_game& copy, double x) {
    for (lock_key& key : copy.w.all<lock_key>()) {
      if (key.x == x) return copy.w.remove(key);
    }
  };
  take(early, 5 * 32);
  take(late, 9 * 32);
  EXPECT_NE(reader.read(early.w).signature, reader.read(late.w).signature);
}

}  // namespace
}  // namespace quorbel::solver
