#include <gtest/gtest.h>

#include "frame/units.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

TEST(intro_props, the_friends_shove_the_hedge_only_onwards_and_tomatilda_bounds) {
  test_game game;
  game.enter(R"(
    size 960 540
    place intro_logo_mask 300 400
    place intro_tomatilda 100 200
    place intro_grumblebun 20 400
  )");
  double furthest = 300;
  for (int frame = 0; frame < 240; ++frame) {
    game.run(1);
    const double hedge = game.the("intro_logo_mask").x;
    ASSERT_GE(hedge, furthest);
    furthest = hedge;
    const instance& tomatilda = game.the("intro_tomatilda");
    ASSERT_LE(tomatilda.y, 272 + units(48));  // a frame's fall past her line at the most
  }
  EXPECT_GT(furthest, 300);
  EXPECT_TRUE(game.heard("snd_bounce"_sound));
  EXPECT_TRUE(game.heard("snd_big_step_2"_sound));
}

TEST(intro_props, the_calendar_wobbles_once_it_is_set_going_and_comes_back_level) {
  test_game game;
  game.enter("size 960 540\nplace intro_calendar 400 100\nplace intro_calendar_close 600 200");
  instance& calendar = game.the("intro_calendar");
  game.run(60);
  EXPECT_EQ(calendar.angle, 0);
  EXPECT_EQ(game.the("intro_calendar_close").x, 600);  // nothing shakes it

  calendar.timers.set(0, 1);
  game.run(13);
  EXPECT_NEAR(calendar.angle, 3, 1e-9);
  game.run(27);  // 15 frames after the first turn began, one of 24
  EXPECT_NEAR(calendar.angle, -3, 1e-9);
  game.run(15);  // level again, just as the next wobble begins
  EXPECT_NEAR(calendar.angle, 0, 0.1);
}

}  // namespace
}  // namespace quorbel
