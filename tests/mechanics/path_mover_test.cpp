/*
 * Times platforms along short path strings and checks which strings the parser refuses. A platform
 * waits 6 frames and then takes move_speed seconds for each 32-pixel tile, at 60 frames a second.
 * The tests count frames until it reaches an exact x, so one frame too many or too few fails them.
 */
#include "mechanics/path_mover.h"

#include <gtest/gtest.h>

#include "engine/content_error.h"
#include "frame/globals.h"
#include "mechanics/moving_platform.h"
#include "stage/puff.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

moving_platform& place_platform(test_game& game, const std::string& settings, int y = 100) {
  game.enter("size 960 540\nplace lr_platform 100 " + std::to_string(y) + " " + settings);
  return game.the<moving_platform>();
}

TEST(path_mover, keeps_time_to_the_frame_and_loops) {
  test_game game;
  const auto& mover = place_platform(game, R"(path_string="R2|P0|L2|P0" move_speed=0.3)");
  // Two tiles at 0.3 seconds take 2 * 18 = 36 frames.
  EXPECT_EQ(game.run_until([&] { return mover.x == 164; }), 6 + 36);
  // The carry speed is the distance covered in the last frame, here one thirty-sixth of 64 pixels.
  EXPECT_DOUBLE_EQ(mover.carry_speed(), 164 - (100 + 64 * (35 / 36.0)));
  EXPECT_EQ(game.run_until([&] { return mover.x == 100; }), 3 + 21 + 36);
  EXPECT_EQ(game.run_until([&] { return mover.x == 164; }), 3 + 21 + 36);
}

TEST(path_mover, is_faster_in_hard_mode) {
  test_game game;
  globals(game.w).hard_mode = true;
  const auto& mover = place_platform(game, R"(path_string="R2|L2" move_speed=0.3)");
  // Hard mode cuts the 36 frames to three quarters, 27.
  EXPECT_EQ(game.run_until([&] { return mover.x == 164; }), 6 + 27);
}

TEST(path_mover, thuds_only_after_a_move_and_on_screen) {
  struct thud_case {
    std::string path;
    int y;
    bool thuds;
  };
  // At y = 900 the platform is below a stage 540 high.
  for (const auto& [path, y, thuds] :
       {thud_case{"D1|T0", 100, true}, {"D1|T0", 900, false}, {"D1|P0|T0", 100, false}}) {
    test_game game;
    place_platform(game, "no_repeat=true move_speed=0.1 path_string=" + path, y);
    EXPECT_EQ(game.run_until([&] { return game.w.count<puff>() == 3; }, {}, 60) > 0, thuds) << path;
    EXPECT_EQ(game.heard("snd_big_thud"_sound), thuds) << path;
  }
}

TEST(path_mover, goes_out_and_back_on_two_remote_presses) {
  test_game game;
  auto& mover = place_platform(game, "path_string=R4 move_speed=0.1 rc=true");
  for (const double end : {228, 100}) {
    game.run(60);
    mover.run_rc_path(mover);
    game.run(20);
    // R4 needs 24 frames after the wait, so the platform is still moving at frame 20.
    mover.run_rc_path(mover);  // ignored on the way
    game.run(100);
    EXPECT_EQ(mover.x, end);
  }
}

TEST(path, refuses_what_it_could_only_misread) {
  for (const char* text : {"|", "R", "X2", "R2||L2", "L4P0", "U123", "R-1"}) {
    EXPECT_THROW(path::parse(text, 2), content_error) << text;
  }
  // The second argument limits the digits of a count: U123 fails with 2 and passes with 3.
  EXPECT_EQ(path::parse("U123|", 3)[0].count, 123);
}

}  // namespace
}  // namespace quorbel
