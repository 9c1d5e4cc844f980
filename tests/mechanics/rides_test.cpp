/*
 * Rides everything that carries the hero or turns around a hub, and checks where the seat and its
 * passenger are after a known number of frames. Some tests write out a bare stage and follow the
 * seat alone. The others use a playground, drop the hero onto its subject and compare his position
 * with the seat's. Angles, radii and path lengths are chosen so that the expected points fall on
 * plain numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/globals.h"
#include "frame/units.h"
#include "mechanics/hook.h"
#include "stage/families.h"
#include "support/playground.h"

namespace quorbel {
namespace {

TEST(rotator, turns_its_ends_clockwise_and_faster_in_hard_mode) {
  for (const bool hard : {false, true}) {
    test_game game;
    globals(game.w).hard_mode = hard;
    game.enter(
        "size 960 540\nplace rotator 284 284 object_to_rotate=409 chain_length=5 "
        "rotate_speed=100");
    const instance& top = game.the("rotator_platform");
    EXPECT_EQ(game.count("rotator_platform"), 4);
    EXPECT_EQ(top.centre(), (point{300, 204}));
    // The hub is at (300, 300) and the radius is 96. A quarter turn at one degree a frame takes 90
    // frames, or 60 at one and a half times the speed, and brings the top seat to the right.
    game.run(hard ? 60 : 90);
    EXPECT_NEAR(length_of(top.centre() - point{396, 300}), 0, tolerance);
  }
}

TEST(hard_mode, hurries_cannons_and_the_dolphin_but_not_balloons) {
  for (const auto& [type, frames] : {std::pair{"barrel_cannon", 45},
                                     {"the_dolphin", 45},
                                     {"big_ud_platform", 45},
                                     {"balloon", 60},
                                     {"big_bubble", 60}}) {
    test_game game;
    globals(game.w).hard_mode = true;
    game.enter(std::string("size 960 540\nplace ") + type + " 0 99 path_string=R2 move_speed=0.5");
    instance& mover = game.the(type);
    // Started by hand, so that no mover waits for a touch or a greeting. The cast to a reference
    // throws if the type has no path.
    dynamic_cast<path_mover&>(mover).start_path(mover);
    // Two tiles at 0.5 seconds take 60 frames, and three quarters of that, 45, for what hard mode
    // hurries.
    EXPECT_EQ(game.run_until([&] { return mover.x == 64; }), 6 + frames) << type;
  }
}

TEST(rotator, alternates_its_ends_with_spikes_before_saws) {
  test_game game;
  game.enter(
      "size 960 540\nplace rotator 284 284 object_to_rotate=rotator_balloon "
      "chain_length=6 alternate_spikes=true alternate_saws=true");
  // Of the four ends every other one keeps its balloon. Spikes take the rest even though saws are
  // asked for too, and the left one lies 112 from the hub, at 300 - 112 = 188.
  EXPECT_EQ(game.count("rotator_balloon"), 2);
  EXPECT_EQ(game.count("saw"), 0);
  EXPECT_EQ(game.the("spiked_ball").centre(), (point{188, 300}));
}

TEST(swing, rests_level_with_its_hub_on_each_side_for_ever) {
  test_game game;
  game.enter("size 960 540\nplace swing 284 284 object_to_rotate=rotator_platform");
  const auto& seat = game.the<platforms>();
  game.run(1);
  // Straight down is 270, so after one frame the seat has swung 4 degrees to the left. That is why
  // even sweeps end on the left, at 300 - 144 = 156.
  EXPECT_NEAR(direction_of(seat.centre() - point{300, 300}), 270 - 4, tolerance);
  game.run(1);
  // A hundred sweeps would let a small error in each turn add up until the resting height left its
  // narrow band.
  for (int sweep = 0; sweep < 100; ++sweep) {
    game.run_until([&] { return seat.carry_speed() == 0; });
    ASSERT_NEAR(seat.centre().x, sweep % 2 == 0 ? 156 : 444, 0.1);
    ASSERT_NEAR(seat.centre().y, 299.5, 0.6);
    // Six frames of rest, and one that undoes the turn made as it stopped.
    ASSERT_EQ(game.run_until([&] { return seat.carry_speed() != 0; }), 7);
  }
}

TEST(rides, keep_the_hero_on_his_spot) {
  for (const char* ride :
       {"rotator object_to_rotate=rotator_platform chain_length=6 rotate_speed=90",
        "swing object_to_rotate=rotator_platform rotate_speed=60", "rocket", "elevator",
        "the_dolphin path_string=R10 move_speed=0.3"}) {
    SCOPED_TRACE(ride);
    playground game(ride);
    // Otherwise the dolphin would stop to greet the hero before it swims.
    globals(game.w).dolphin_dialog_read = true;
    const auto& seat = game.the<platforms>();
    const hero_body& hero = game.drop_hero_onto(seat);
    game.run(30);
    const point boarded = seat.position();
    const point spot = hero.position() - boarded;
    double farthest = 0;
    for (int frame = 0; frame < 300; ++frame) {
      game.run(1);
      ASSERT_LT(length_of(hero.position() - seat.position() - spot), 3) << frame;
      farthest = std::max(farthest, length_of(seat.position() - boarded));
    }
    // Guards the loop above: on a ride that stood still the hero would keep his spot without
    // proving anything.
    EXPECT_GT(farthest, tile_size);
  }
}

TEST(elevator, sinks_to_its_stop_and_creeps_back_when_left) {
  playground game("elevator");
  const auto& left = game.the<platforms>();
  const auto* right = game.w.first_at<platforms>(left.centre() + point{144, 0});
  game.drop_hero_onto(left);
  game.run(40);
  EXPECT_TRUE(game.w.audio.playing("snd_reel"_sound));
  game.run(120);
  EXPECT_EQ(left.y, playground::spot.y + 176);
  EXPECT_EQ(right->y, playground::spot.y + 36);
  EXPECT_FALSE(game.w.audio.playing("snd_reel"_sound));
  // The hero walks off to the left, and being lower than the seat shows that he has left it.
  game.run_until([&] { return game.hero().y > left.y; }, {key::left});
  game.run(300);
  // Without its load the seat has risen just 10 pixels of the 176 in this time.
  EXPECT_NEAR(left.y, playground::spot.y + 166, 1);
}

TEST(rocket, stops_at_its_marker_and_blows_up) {
  test_game game;
  game.enter("size 960 540\nplace rocket 400 100 left=true\nplace rocket_stop 200 100");
  const instance& rocket = game.the("rocket");
  // The speed is also zero before the rocket sets off, so it must have left x = 400 as well.
  game.run_until([&] { return rocket.x < 400 && rocket.hspeed == 0; });
  // The marker is at 200 and the rocket, coming from the right, halts with an overlap of one
  // pixel: 200 + 31.
  EXPECT_NEAR(rocket.x, 231, 1.5);
  EXPECT_EQ(game.run_until([&] { return game.count("rocket") == 0; }), 36);
  EXPECT_TRUE(game.heard("snd_explode"_sound));
}

TEST(the_dolphin, greets_once_and_swims_only_its_first_step) {
  playground game(R"(the_dolphin path_string="R10|U3" move_speed=0.1)");
  game.run_until([&] { return globals(game.w).dialog_box_open; }, {key::right}, 200);
  ASSERT_TRUE(globals(game.w).dialog_box_open);
  // The dialog needs an unknown number of presses, so the loop is bounded to fail rather than
  // hang.
  for (int i = 0; i < 300 && globals(game.w).dialog_box_open; ++i) game.press(key::space);
  game.run(60);
  EXPECT_TRUE(globals(game.w).dolphin_dialog_read);
  // The greeting alone must not start the swim; that takes a passenger.
  EXPECT_EQ(game.subject().position(), playground::spot);
  game.drop_hero_onto(game.the<platforms>());
  game.run(200);
  // R10 is 320 pixels. The time allowed would cover U3 too, so an unchanged y shows that the
  // second step was left out.
  EXPECT_EQ(game.subject().position(), (playground::spot + point{320, 0}));
}

TEST(hook, waits_for_the_hero_and_carries_him) {
  playground game("hook path_string=D4 move_speed=0.3 touch_to_start=true no_repeat=true");
  const auto& grip = game.the<hook>();
  EXPECT_EQ(grip.links, 7);
  const hero_body& hero = game.drop_hero_onto(grip);
  game.run(150);
  // The hook goes down four tiles, 128 pixels, and the hero hangs 16 to the right of its position
  // and 77 below it.
  EXPECT_EQ(hero.position(), (playground::spot + point{16, 128 + 77}));
}

TEST(climbing_thing, holds_the_hero_to_the_end_of_its_row) {
  playground game("climbing_thing", "place climbing_thing 288 256\nplace climbing_thing 352 256");
  EXPECT_EQ(game.subject().sprite, "spr_climbing_thing_left"_sprite);
  const hero_body& hero = game.drop_hero_onto(game.subject());
  game.run(60);
  EXPECT_EQ(hero.y, playground::spot.y + 27);
  // He keeps this height while he holds on, so the first change of y marks the place where he came
  // off.
  game.run_until([&] { return hero.y != playground::spot.y + 27; }, {key::right});
  EXPECT_GT(hero.x, 384);
}

// Between them the two tubes turn every kind of corner.
TEST(tube, carries_the_hero_round_every_corner_either_way) {
  const std::vector<std::string> routes[] = {
      {"right", "right", "down", "right", "up", "up", "right", "right"},
      {"down", "down", "left", "up", "left", "down", "down"}};
  const auto step_of = [](const std::string& way) {
    // Each comparison counts as 0 or 1, so their difference is -1, 0 or 1 along an axis, and
    // adding 0.0 makes it a double. A piece of tube is 64 pixels long.
    return point{(way == "right") - (way == "left") + 0.0, (way == "down") - (way == "up") + 0.0} *
           64;
  };
  for (const auto& route : routes) {
    const point first{800, 192};
    point at = first;
    std::string pieces;
    const auto place = [&](const std::string& type, point where) {
      pieces += "place " + type + " " + std::to_string(round_nearest(where.x)) + " " +
                std::to_string(round_nearest(where.y)) + "\n";
    };
    for (std::size_t i = 1; i < route.size(); at = at + step_of(route[i++])) {
      // A piece is named after the way in and, at a corner, the way out as well. In the first
      // route right, right gives tube_right at (800, 192), and right, down gives tube_right_down
      // at (864, 192).
      place("tube_" + route[i - 1] + (route[i] == route[i - 1] ? "" : "_" + route[i]), at);
    }
    // One exit lies a step before the first piece, the other where the loop stopped, a step past
    // the last. The way inward at the far end is the last step reversed.
    const point ends[] = {first - step_of(route.front()), at};
    const point inward[] = {step_of(route.front()), step_of(route.back()) * -1};
    for (const point end : ends) place("tube_exit", end);

    for (const int from : {0, 1}) {
      SCOPED_TRACE(route.front() + (from == 0 ? " forward" : " backward"));
      playground game("rocket_stop", pieces);
      hero_body& hero = game.hero();
      hero.place(ends[from] + inward[from] * 0.75);
      ASSERT_GT(game.run_until([&] { return hero.in_tube; }, {}, 20), 0);
      ASSERT_GT(game.run_until([&] { return !hero.in_tube; }, {}, 120), 0);
      // Coming out near the opposite end proves that he went all the way through and was not
      // turned back.
      EXPECT_LT(length_of(hero.position() - ends[1 - from]), tile_size);
      EXPECT_EQ(hero.speed(), 10);
    }
  }
}

}  // namespace
}  // namespace quorbel
