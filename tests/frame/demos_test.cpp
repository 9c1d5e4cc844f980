/*
 * Each demo room is entered by name, driven with scripted input and checked by what it changes.
 */
#include <gtest/gtest.h>

#include "frame/demos/whole_pixels.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

TEST(demos, the_picture_moves_by_keys_and_escape_quits) {
  test_game game;
  game.w.enter_room("ScalingDemo");
  game.run(3, {key::a, key::s});
  instance& demo = game.the("scaling_demo");
  // Three frames at 4 pixels each give 12. The rounding helpers then replace the position, taking
  // 2.5 to 3 and -1.6 to -2.
  EXPECT_EQ(demo.position(), (point{12, -12}));
  roundx(2.5, demo);
  roundy(-1.6, demo);
  EXPECT_EQ(demo.position(), (point{3, -2}));
  game.press(key::escape);
  EXPECT_TRUE(game.w.quit_requested());
}

TEST(demos, space_makes_another_cave) {
  test_game game;
  game.w.enter_room("CaveDemo");
  const std::uint64_t first_cave = game.w.fingerprint();
  game.press(key::space);
  EXPECT_GT(game.count("cave_rock"), 0);
  EXPECT_NE(game.w.fingerprint(), first_cave);
}

TEST(demos, the_wheel_fades_the_summer_between_its_limits) {
  test_game game;
  game.w.enter_room("LayerDemo");
  game.run(2, input_state{.wheel = 1});
  // The upward turns cannot raise the picture above 1, so three steps down of 0.1 end at 0.7.
  // Twenty more would pass 0 without the lower limit.
  game.run(3, input_state{.wheel = -1});
  EXPECT_NEAR(game.w.find_backdrop("layer_summer")->alpha, 0.7, tolerance);
  game.run(20, input_state{.wheel = -1});
  EXPECT_EQ(game.w.find_backdrop("layer_summer")->alpha, 0);
}

}  // namespace
}  // namespace quorbel
