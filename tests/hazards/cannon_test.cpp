/*
 * Tests when wall cannons fire, which way the ball goes and what holds them back. The tests share
 * a helper that clears the balls in flight and counts the frames to the next one, so a call made
 * right after a shot measures the cannon's period. A result of -1 means that no shot came, which
 * the arena and broken cannon tests rely on.
 */
#include <gtest/gtest.h>

#include "frame/globals.h"
#include "frame/units.h"
#include "hazards/cannon_ball.h"
#include "hazards/wall_cannon.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// Balls already in flight are removed first, as one of them would end the wait at once.
int frames_to_next_shot(test_game& game) {
  game.w.remove_all<cannon_ball>();
  return game.run_until([&] { return game.w.exists<cannon_ball>(); });
}

TEST(wall_cannon, keeps_its_beat_and_quickens_in_hard_mode_on_most_days) {
  struct beat_case {
    std::string type;
    bool hard;
    std::string room;
    int period;
  };
  // delay=1 puts the first shot at frame 66 in every case, so hard mode leaves that wait alone. It
  // cuts the period from 120 to 90, except for cannon_right in Level44 and cannon_up in Level18.
  for (const auto& [type, hard, room, period] : {beat_case{"cannon_right", false, "Test", 120},
                                                 {"cannon_right", true, "Level18", 90},
                                                 {"cannon_right", true, "Level44", 120},
                                                 {"cannon_up", true, "Level44", 90},
                                                 {"cannon_up", true, "Level18", 120}}) {
    test_game game;
    globals(game.w).hard_mode = hard;
    game.enter("size 960 540\nplace " + type + " 400 300 delay=1", room);
    EXPECT_EQ(frames_to_next_shot(game), 66) << type << room;
    EXPECT_EQ(frames_to_next_shot(game), period) << type << room;
  }
}

TEST(wall_cannon, fires_each_way_and_the_ball_bursts_on_the_far_wall) {
  struct shot_case {
    std::string type;
    point way;
  };
  for (const auto& [type, way] : {shot_case{"cannon_left", {1, 0}},
                                  {"cannon_right", {-1, 0}},
                                  {"cannon_up", {0, -1}},
                                  {"cannon_down", {0, 1}}}) {
    test_game game;
    game.enter("scenery Forest\nmark c " + type + R"( solid=true
      panel 0 0
      #########
      #.......#
      #.......#
      #.......#
      #...c...#
      #.......#
      #.......#
      #.......#
      #########)");
    frames_to_next_shot(game);
    // This reference is good only until the ball bursts, so its speed is read before the flight is
    // timed.
    const auto& ball = game.the<cannon_ball>();
    EXPECT_EQ((point{ball.hspeed, ball.vspeed}), way * units(20)) << type;
    // The cannon stands in the middle of the room with three open tiles on every side, so one
    // range of flight times fits all four directions.
    const int flight = game.run_until([&] { return !game.w.exists<cannon_ball>(); });
    EXPECT_GT(flight, 20) << type;
    EXPECT_LT(flight, 32) << type;
    EXPECT_TRUE(game.heard("snd_fire_out"_sound)) << type;
  }
}

TEST(wall_cannon, in_an_arena_takes_turns_with_the_other_side) {
  test_game game;
  game.enter(R"(size 960 540
    place cannon_left 100 100 boss_cannon=true
    place cannon_right 700 100 boss_cannon=true hide=true)");
  auto& left = game.the<cannon_left>();
  const auto& right = game.the<cannon_right>();
  EXPECT_EQ(right.x, 732);
  EXPECT_EQ(frames_to_next_shot(game), -1);

  left.fire_cannon(game.w);
  // The cannon that fired draws back by 32, from 100 to 68, while the other comes out by the same
  // distance, from 732 to 700.
  EXPECT_EQ(game.run_until([&] { return left.x == 68; }), 48);
  EXPECT_EQ(right.x, 700);
  EXPECT_TRUE(left.hide && !right.hide);
  EXPECT_EQ(frames_to_next_shot(game), -1);
}

TEST(wall_cannon, may_be_found_broken_in_possum_mode) {
  for (const bool possum : {false, true}) {
    test_game game;
    globals(game.w).possum_mode = possum;
    game.enter("size 960 540\nplace cannon_down 100 100 break_cannon=true");
    // The setting counts only in possum mode; otherwise the cannon stays whole and fires.
    EXPECT_EQ(game.count("broken_cannon") == 1, possum);
    EXPECT_EQ(frames_to_next_shot(game) < 0, possum);
  }
}

}  // namespace
}  // namespace quorbel
