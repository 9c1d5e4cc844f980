/*
 * Drops, pushes, floats and throws crates in small stages drawn as text, then checks where they
 * settle. A test builds a test_game, enters a stage made of placed objects and a sketch with cells
 * 32 pixels wide, runs it frame by frame, and reads the live objects through references taken from
 * the game. Expected places are therefore written as a row or column times 32, plus the few pixels
 * by which a crate sinks into what carries it.
 */
#include "mechanics/crates.h"

#include <gtest/gtest.h>

#include "frame/globals.h"
#include "frame/units.h"
#include "mechanics/fake_crates.h"
#include "mechanics/float_crate.h"
#include "mechanics/switch_blocks.h"
#include "stage/hero_body.h"
#include "support/sketch.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// A forest stage with marks for the three sizes of crate.
void enter(test_game& game, const std::string& rest, const std::string& name = "Test") {
  game.enter("stage Forest\nmark c crate\nmark b big_crate\nmark h huge_crate\n" + rest, name);
}

// The bottom bound is the last pixel row covered, so one more gives the line the thing stands on:
// at rest on sketch row 13 this is 13 * 32 = 416.
int foot_of(const instance& thing) { return thing.bounds().bottom + 1; }

TEST(crates, fall_at_the_pace_of_their_theme_and_settle_on_the_ground) {
  for (const auto& [place, top_speed] : {std::pair{"Forest", units(48)}, {"Space", units(24)}}) {
    test_game game;
    game.enter(std::string("stage ") + place + R"(
      place crate 96 0 can_make_noise=true)" +
               sketch(12, {"S....", "#####"}));
    const auto& box = game.the<crate>();
    // Twenty frames are enough to reach top speed and too few to land, so the speed can be
    // compared exactly and the crate must not bear the hero yet.
    game.run(20);
    EXPECT_DOUBLE_EQ(box.vspeed, top_speed) << place;
    EXPECT_FALSE(box.bears_hero());
    game.run(120);
    EXPECT_EQ(foot_of(box), 13 * 32) << place;
    EXPECT_TRUE(box.bears_hero());
    EXPECT_TRUE(game.heard("snd_thud"_sound));
  }
}

TEST(crates, are_held_up_by_anything_under_any_part_of_them) {
  for (const std::string support : {"#", "=", "x", "b"}) {
    test_game game;
    // The support starts in column 4, one cell in from the huge crate's left edge at 96 = 3 * 32,
    // so a look under that corner alone would miss it.
    enter(game, "mark x button_block\nplace huge_crate 96 0" +
                    sketch(7, {"...." + support, support == "b" ? "S...##" : "S", "#......."}));
    game.run(90);
    // A marked object has its foot in the marked row. The big crate is 64 high and stands on row
    // 8, so its top is at 6 * 32; the other supports fill row 7 only.
    EXPECT_EQ(foot_of(game.the<huge_crate>()), (support == "b" ? 6 : 7) * 32) << support;
  }
}

TEST(crates, stop_where_the_hero_pushes_them_against_something_and_can_be_pushed_back) {
  for (const std::string obstacle : {"#", "x", "h"}) {
    test_game game;
    enter(game, "mark x button_block" + sketch(4, {"S..c..." + obstacle, "###########"}));
    auto& box = game.the<crate>();
    game.emerge();
    // The obstacle begins in column 7, so the crate, pushed from column 3, runs out of room in
    // column 6, at x = 192.
    game.run(150, {key::right});
    EXPECT_NEAR(box.x, 6 * 32, 2.5) << obstacle;
    EXPECT_EQ(box.y, 4 * 32) << obstacle;
    EXPECT_LT(game.the<hero_body>().bounds().right, box.x + 4) << obstacle;

    // The hero steps away first, so that the push given by hand is what moves the crate back.
    game.run(20, {key::left});
    box.push(game.w, -2);
    game.run(10);
    EXPECT_LT(box.x, 6 * 32 - 5) << obstacle;
  }
}

TEST(crates, drop_into_a_gap_of_their_own_width_and_bridge_it) {
  test_game game;
  // The gap is column 6, closed below by row 6. Once the crate has dropped one row its top is
  // level with the floor, and the hero can walk over it past x = 288.
  enter(game, sketch(4, {"S..c......#", "######.####", "###########"}));
  game.emerge();
  game.run(240, {key::right});
  EXPECT_NEAR(game.the<crate>().x, 6 * 32, 1);
  EXPECT_EQ(foot_of(game.the<crate>()), 6 * 32);
  EXPECT_GT(game.the<hero_body>().x, 9 * 32);
}

TEST(crates, ride_a_platform_until_a_stop_takes_them_off) {
  test_game game;
  enter(game, R"(place lr_platform 96 100 path_string=R12 move_speed=0.25 no_repeat=true
    place crate 128 60
    place crate_stop 320 64)" +
                  sketch(8, {"S...............", "################"}));
  const auto& box = game.the<crate>();
  game.run(60);
  // A crate is 32 high and rests 2 pixels deep in a platform, which gives 70 here.
  EXPECT_EQ(box.y, 100 - 32 + 2);
  EXPECT_DOUBLE_EQ(box.x - game.the("lr_platform").x, 32);
  // At 0.25 seconds a tile the platform needs 15 frames for each of its 12 tiles, so it is almost
  // through by now. The stop holds the crate near 289, where its right edge just meets x = 320,
  // and it falls once its carrier has moved on.
  game.run(120);
  EXPECT_NEAR(box.x, 320 - 31, 3);
  EXPECT_EQ(foot_of(box), 9 * 32);
}

TEST(crates, keep_their_place_on_a_platform_that_circles) {
  test_game game;
  enter(game, R"(place rotator 284 184 object_to_rotate=409 chain_length=6 rotate_speed=100
    place crate 284 40)" +
                  sketch(14, {"S...............", "################"}));
  const auto& box = game.the<crate>();
  const instance& seat = game.the("rotator_platform");
  game.run(10);
  const point spot = box.position() - seat.position();
  // A rotate speed of 100 is one degree a frame, so 360 frames check the offset all the way round
  // the circle.
  for (int frame = 0; frame < 360; ++frame) {
    game.run(1);
    ASSERT_LT(length_of(box.position() - seat.position() - spot), tolerance) << frame;
  }
  EXPECT_NEAR(spot.y, 2 - 32, tolerance);
}

TEST(crates, slide_across_a_falling_block_as_across_the_ground) {
  test_game game;
  // The falling block is column 5 of the floor, with solid ground one row lower. A crate that
  // dropped in there would be stopped short of column 7.
  enter(game,
        "mark f falling_blocks" + sketch(4, {"S..c........", "#####f######", "############"}));
  game.emerge();
  game.run(200, {key::right});
  EXPECT_GT(game.the<crate>().x, 7 * 32);
}

TEST(crates, can_be_left_out_of_possum_mode) {
  for (const auto& [type, springs_left] : {std::pair{"big_crate", 1}, {"big_fake_crate", 0}}) {
    test_game game;
    // Raised before the stage is entered, so the mode already holds when the crate is created.
    globals(game.w).possum_mode = true;
    enter(game, std::string("mark p ") + type + " has_spring=true not_in_vantle_mode=true" +
                    sketch(4, {"S..p..", "######"}));
    game.run(5);
    EXPECT_FALSE(game.w.exists<crates>()) << type;
    EXPECT_EQ(game.w.count<spring>(), springs_left) << type;
  }
}

TEST(big_crate, splashes_once) {
  test_game game;
  enter(game, "place big_crate 96 0\nplace hurt_area 96 128 wide=3" + sketch(4, {"S", "#######"}));
  ASSERT_GT(game.run_until([&] { return game.heard("snd_splash"_sound); }), 0);
  // Clears the first splash from the record; otherwise the last check would find that one again.
  game.forget_sounds();
  game.run(60);
  EXPECT_FALSE(game.heard("snd_splash"_sound));
}

TEST(crates, land_loosely_on_the_day_of_the_exception) {
  for (const auto& [day, foot] : {std::pair{"Level43", 4 * 32}, {"Level44", 7 * 32}}) {
    test_game game;
    enter(game, sketch(0, {"...c", ".", ".", ".", "..===", ".", "S", "#####"}), day);
    game.run(120);
    // On Level43 the crate stops on the = row, at 4 * 32 = 128. On Level44 it passes that row and
    // lands on the ground, at 7 * 32 = 224.
    EXPECT_EQ(foot_of(game.the<crate>()), foot) << day;
  }
}

TEST(crates, fall_as_a_stack_when_their_floor_goes) {
  test_game game;
  enter(game, "mark x button_block" + sketch(2, {"...c.", "...c.", "...x.", "S....", "#####"}));
  game.run(10);
  open_button_blocks(game.w, 0);
  game.run(90);
  std::vector<int> feet;
  for (const crate& each : game.w.all<crate>()) feet.push_back(foot_of(each));
  // The lower crate lands on row 6, so its top is at 160, and the upper one sinks 2 pixels into
  // it: 162. The comparison also relies on the upper crate coming first, as it does in the sketch.
  EXPECT_EQ(feet, (std::vector{5 * 32 + 2, 6 * 32}));
}

TEST(crates, sink_in_quicksand_unless_they_are_proof_against_it) {
  struct sand_case {
    std::string placed;
    bool swallowed;
  };
  for (const auto& [placed, swallowed] : {sand_case{"crate 96 0", true},
                                          {"crate 96 0 ignore_quicksand=true", false},
                                          {"big_fake_crate 96 0", false},
                                          {"huge_crate 96 0", false}}) {
    test_game game;
    enter(game,
          "place " + placed + "\nplace quicksand_area 96 128 wide=3" + sketch(4, {"S", "#######"}));
    game.run(520);
    EXPECT_EQ(game.w.exists<crates>(), !swallowed) << placed;
  }
}

TEST(crates, float_up_to_a_ceiling_and_hang_there_and_need_no_water) {
  const std::string room = "place big_crate 96 192 floater=true" +
                           sketch(0, {"S", "######", "", "", "", "", "", "", "######"});
  test_game game;
  enter(game, room);
  game.run(30);
  // The crate starts on the floor, 192 + 64 = 8 * 32, and without water it stays there.
  EXPECT_EQ(game.the<big_crate>().y, 192);

  enter(game, "place rising_water 0 400\n" + room);
  auto& water = game.the<rising_liquids>();
  water.vspeed = -1;
  game.run(250);
  EXPECT_NEAR(game.the<big_crate>().y, water.y - 32, 1.5);
  // The water would now carry the crate to about y = 58, but the underside of the ceiling is at 2
  // * 32 = 64 and holds it.
  game.run(60);
  // The water drops far below the crate, which must stay at the ceiling all the same.
  water.vspeed = 4;
  game.run(60);
  EXPECT_NEAR(game.the<big_crate>().y, 64, 2);
}

TEST(crates, carry_a_spring_that_throws_the_hero) {
  test_game game;
  enter(game, "mark s big_crate has_spring=true" + sketch(8, {"S...s...", "########"}));
  game.emerge();
  auto& hero = game.the<hero_body>();
  hero.place({5 * 32, 4 * 32});
  // A spring throws at 74 units, so a limit of 70 proves the throw and leaves room for a little
  // slowing.
  EXPECT_GT(game.run_until([&] { return hero.vspeed < -units(70); }, {}, 60), 0);
  // Centred on a crate 64 wide: 128 + 16. The crate's top is at 7 * 32 and the spring stands one
  // tile above it.
  EXPECT_EQ(game.the<spring>().position(), (point{4 * 32 + 16, 6 * 32}));
}

TEST(fake_crates, are_made_once_by_a_big_spring_which_then_throws_them) {
  test_game game;
  enter(game, "mark s big_spring\nplace big_crate 112 560" + sketch(20, {"S...s...", "########"}));
  ASSERT_GT(game.run_until([&] { return game.w.exists<big_fake_crate>(); }), 0);
  EXPECT_FALSE(game.w.exists<big_crate>());
  EXPECT_EQ(game.w.count<spring>(), 1);

  const auto& thrown = game.the<big_fake_crate>();
  game.run_until([&] { return thrown.vspeed < 0; });
  const double from = thrown.y;
  // The number of frames and the height together pin down both the force of the throw and how fast
  // it dies away.
  EXPECT_EQ(game.run_until([&] { return thrown.vspeed > -0.5; }), 39);
  EXPECT_NEAR(from - thrown.y, 446, 1);

  // With the first crate gone, a second on the same spot must stay a big_crate, as the spring has
  // made its one exchange.
  game.w.remove(game.the<big_fake_crate>());
  game.w.create<big_crate>({112, 560}, 0);
  game.run(30);
  EXPECT_TRUE(game.w.exists<big_crate>());
}

TEST(fake_crates, line_up_three_springs_that_never_throw_their_carrier) {
  test_game game;
  enter(game, "mark f huge_fake_crate has_spring=true" + sketch(8, {"S.f.....", "########"}));
  game.run(30);
  // The crate's left edge is at 64, so the springs start 8 pixels in and follow every 40. Finding
  // them still there also shows that the crate was not thrown.
  std::vector<point> places;
  for (const big_spring& each : game.w.all<big_spring>()) places.push_back(each.position());
  EXPECT_EQ(places, (std::vector<point>{{72, 128}, {112, 128}, {152, 128}}));
}

TEST(float_crate, bobs_even_on_the_boss_day_without_water_and_holds_still_under_the_hero) {
  test_game game;
  enter(game, "place float_crate 128 200" + sketch(8, {"S.......", "########"}), "Level30");
  const auto& raft = game.the<float_crate>();
  game.run(30);
  // One bob takes 60 frames: 4 pixels down in the first half and back up in the second.
  EXPECT_EQ(raft.y, 204);
  game.run(30);
  EXPECT_EQ(raft.y, 200);

  game.emerge();
  game.the<hero_body>().place({160, 150});
  game.run(30);
  const double loaded = raft.y;
  // A result of -1 means that the condition did not come true in the 90 frames allowed, so the
  // raft never moved.
  EXPECT_EQ(game.run_until([&] { return raft.y != loaded; }, {}, 90), -1);
  EXPECT_TRUE(game.the<hero_body>().on_ground);
}

TEST(float_crate, follows_an_arena_s_water_on_the_boss_day_only) {
  for (const auto& [day, rest] : {std::pair{"Level30", 100 - 14}, {"Level31", 200}}) {
    test_game game;
    enter(game, "place float_crate 128 200" + sketch(8, {"S.......", "########"}), day);
    game.w.create<arena_water>({0, 100}, 0);
    game.the<float_crate>().water_moving = true;
    // A single frame must be enough to set the raft 14 pixels above the water at 100, or to leave
    // it at 200 on the other day.
    game.run(1);
    EXPECT_EQ(game.the<float_crate>().y, rest) << day;
  }
}

}  // namespace
}  // namespace quorbel
