/*
 * Tests hazards that move, sweep or strike to a beat, and which settings they accept. Expected
 * times are mostly written as sums, such as a start of 6 frames plus a journey of 60, so a failure
 * shows which part has changed. A wait starts where the one before it ended, so in tests with
 * several waits the numbers are the lengths of successive phases.
 */
#include <gtest/gtest.h>

#include "engine/content_error.h"
#include "frame/globals.h"
#include "mechanics/path_mover.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

TEST(hazards_on_paths, set_off_and_keep_pace_by_type_mode_and_day) {
  struct pace_case {
    std::string type;
    std::string settings;
    std::string hard_day;  // none outside hard mode
    int arrival;
  };
  const std::string freed = "rotator_object=false set_path=true";
  // R1 with move_speed=1 takes 60 frames for one tile, from 100 to 132. Hard mode cuts that to 54,
  // 48 or 45 according to type and day. The first number is the wait before it sets off: delay=0.5
  // adds 30 frames to the usual 6. The cases with -1 never set off.
  for (const auto& [type, settings, hard_day, arrival] : {
           pace_case{"wide_spiky_block", "", "", 6 + 60},
           {"wide_spiky_block", "", "Level16", 6 + 45},
           {"tall_spiky_block", "", "Level17", 6 + 54},
           {"medium_spiky_block", "", "Level17", 1 + 45},
           {"big_fire_bottom", "", "Level1", 6 + 54},
           {"side_fire_smoke", "delay=0.5", "Level1", 36 + 48},
           {"saw", freed, "Level1", 6 + 45},
           {"saw694", freed, "Level1", 6 + 45},
           {"rising_water", "", "Level1", 6 + 54},
           {"daikon_right", "", "Level1", 6 + 48},
           {"big_fire", "rc=true reverse=true button_number=2", "", 6 + 60},
           {"cupcake_snake", "rc=true reverse=true rotator_object=false", "Level1", 6 + 45},
           {"spiked_ball", "set_path=true", "", -1},
           {"side_fire", "touch_to_start=true", "", -1},
       }) {
    test_game game;
    globals(game.w).hard_mode = !hard_day.empty();
    globals(game.w).stage_type = theme::forest;
    game.enter("size 960 540\nplace " + type + " 100 100 path_string=R1 move_speed=1 " + settings,
               hard_day.empty() ? "Test" : hard_day);
    const instance& mover = game.the(type);
    // The limit of 200 frames is well beyond the longest expected arrival, 36 + 48 = 84.
    EXPECT_EQ(game.run_until([&] { return mover.x == 132; }, {}, 200), arrival) << type;
  }
}

TEST(hazards_on_paths, that_wait_for_a_cue_take_it_only_if_their_type_does) {
  for (const auto& [line, starts] : {std::pair<std::string, bool>{"tall_spiky_block 0 0", true},
                                     {"medium_spiky_block 0 0", false},
                                     {"saw 0 0 rotator_object=false set_path=true", false},
                                     {"cupcake_snake 0 0", false}}) {
    test_game game;
    game.enter("size 960 540\nplace " + line + " path_string=R1 move_speed=1 touch_to_start=true");
    // Gives the cue to whatever moves along a path; only the type that heeds it may then leave x =
    // 0.
    game.w.each_in_role<path_mover>(
        [](instance& self, path_mover& mover) { mover.start_path(self); });
    game.run(30);
    EXPECT_EQ(game.the(line.substr(0, line.find(' '))).x > 0, starts) << line;
  }
}

TEST(flamethrower, sweeps_its_aim_across_its_line_of_fire) {
  test_game game;
  game.enter("size 960 540\nplace flamethrower 300 200 facing=right");
  const instance& target = game.the("flamethrower_target");
  EXPECT_EQ(target.position(), (point{400, 280}));
  // The target swings 80 to either side of the nozzle's height of 200, at 100 in front of it, and
  // crosses in 60 frames after a start of 6. At the end the angle is the arctangent of 80 / 100,
  // or 38.66 degrees.
  EXPECT_EQ(game.run_until([&] { return target.y == 120; }), 66);
  EXPECT_NEAR(game.the("flamethrower").angle, 38.66, 0.01);
  EXPECT_EQ(game.count("flamethrower_flame2"), 8);
}

TEST(flamethrower, sweeps_faster_in_hard_mode_but_by_one_factor_only) {
  test_game game;
  globals(game.w).hard_mode = true;
  game.enter("size 960 540\nplace flamethrower 300 200 facing=down");
  const instance& target = game.the("flamethrower_target");
  // The crossing of 60 frames is shortened once, to three quarters. A second factor on top would
  // bring the target there sooner.
  EXPECT_EQ(game.run_until([&] { return target.x == 220; }), 6 + 45);
}

TEST(flamethrower, pauses_and_its_last_flame_lives_out_its_time) {
  test_game game;
  game.enter("size 960 540\nplace flamethrower 300 200 toggle_time=3 delay=2");
  // By now a flame exists; without one the next wait would end at once.
  game.run(10);
  const auto burning = [&] { return game.count("flamethrower_flame2") > 0; };
  // It burns through the start of 6 frames, the delay of 120 and the first 180, which makes 306.
  // The last flame then lives for 48 more.
  EXPECT_EQ(10 + game.run_until([&] { return !burning(); }), 306 + 48);
  // The pause of 180 frames began at 306, so 48 of them have already passed. The new flame takes
  // another 6 to appear.
  EXPECT_EQ(game.run_until(burning), 180 - 48 + 6);
}

TEST(flamethrower, flames_burst_on_a_platform_short_of_their_target) {
  test_game game;
  game.enter(R"(size 960 540
    place flamethrower 300 100 facing=down length=10
    place big_lr_platform 220 150)");
  for (int frame = 0; frame < 200; ++frame) {
    game.run(1);
    if (game.count("flamethrower_flame2") == 0) continue;
    ASSERT_LT(game.the("flamethrower_flame2").y, 160);
  }
  // Frames without a flame are skipped above, so this is what proves that flames were there and
  // burst.
  EXPECT_GT(game.count("puff"), 0);
}

TEST(old_flamethrower, holds_its_chain_on_the_far_side_and_lashes_it) {
  test_game game;
  game.enter("size 960 540\nplace old_flamethrower714 300 200 facing=left length=2");
  // Taking away the first flame lets the next lookup find the second. It is at 340, to the right
  // of a nozzle at 300 that faces left.
  game.w.remove(game.the("flamethrower_flame"));
  const instance& second = game.the("flamethrower_flame");
  EXPECT_EQ(second.x, 340);
  EXPECT_EQ(game.run_until([&] { return about(second.y, 200 - 17.6); }), 18 + 120);
  EXPECT_EQ(game.count("flamethrower_flame_outline"), 1);
}

TEST(hazard_settings, that_could_not_work_are_refused) {
  // Each of these must fail while the room is being loaded, not later when the object first uses
  // the value.
  for (const std::string line : {"flamethrower 0 0 length=0", "flamethrower 0 0 facing=north",
                                 "big_fire 0 0 path_string=U120", "cannon_up 0 0 frequency=0",
                                 "falling_blocks 0 0 wide=40"}) {
    test_game game;
    EXPECT_THROW(game.enter("size 960 540\nplace " + line), content_error) << line;
  }
}

TEST(hidden_spike, is_deadly_by_turns_from_its_delay_on) {
  test_game game;
  game.enter("size 960 540\nplace hidden_spike 100 100 delay=1");
  const auto out = [&] { return game.count("hidden_spike_hurt") == 1; };
  // The spike comes out 75 frames after the delay and start of 66. It stays out for 46 and away
  // for 76, so a full turn takes 122 frames.
  EXPECT_EQ(game.run_until(out), 66 + 75);
  EXPECT_EQ(game.run_until([&] { return !out(); }), 46);
  EXPECT_EQ(game.run_until(out), 76);
}

TEST(hazards_on_arms, go_round_with_them_and_a_nozzle_even_round_a_swing) {
  struct arm_case {
    std::string hub;
    std::string type;
    point after_half_a_turn;
  };
  for (const auto& [hub, type, after_half_a_turn] : {arm_case{"rotator", "flamethrower", {0, 64}},
                                                     {"rotator", "cupcake_snake", {0, 64}},
                                                     {"swing", "flamethrower", {0, -64}},
                                                     {"swing", "old_flamethrower714", {0, -64}}}) {
    test_game game;
    game.enter("size 960 540\nplace " + hub +
               " 400 200 chain_length=3 rotate_speed=100 object_to_rotate=" + type);
    // 180 frames make half a turn. Comparing centres keeps the result free of the differing sizes
    // of hubs and hazards.
    game.run(180);
    const point arm = game.the(type).centre() - game.the(hub).centre();
    EXPECT_NEAR(length_of(arm - after_half_a_turn), 0, 1e-6) << type << " on a " << hub;
    // The nozzle must also be burning while it is carried round; the other types have none of
    // these flames.
    EXPECT_EQ(game.count("flamethrower_flame2") > 0, type == "flamethrower");
  }
}

TEST(hazard_settings, that_only_their_kin_heed_are_taken) {
  // These settings must load without an error on types that may make no use of them, unlike the
  // impossible values refused above.
  for (const std::string line :
       {"rising_water 0 0 no_repeat=false", "flamethrower 0 0 path_string=U1 ease=false rc=true",
        "old_flamethrower714 0 0 left=false", "bad_bucket 0 0 cannonball_speed=40",
        "idiot_icecream 0 0 sleeping=true", "daikon_left 0 0 no_repeat=true"}) {
    test_game game;
    globals(game.w).stage_type = theme::forest;
    EXPECT_NO_THROW(game.enter("size 960 540\nplace " + line)) << line;
  }
}

}  // namespace
}  // namespace quorbel
