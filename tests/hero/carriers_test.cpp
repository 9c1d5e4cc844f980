/*
 * Puts the hero into things that carry, hold or swallow him and checks, often to the exact frame,
 * how he gets in, moves and gets out. A typical test draws marks into the yard, enters it with
 * stand, lets him go with drop_at and advances the game with run_until, whose frame count is
 * itself often the result under test. The order matters: draw changes just the stored yard, so it
 * has to come before the stand or bury that enters the stage. The riding tests share mount_up,
 * which walks him onto a waiting mount.
 */
#include "hero/hero_test.h"

namespace quorbel {
namespace {

using hero_carriers = hero_test;

TEST_F(hero_carriers, a_cannon_drops_early_presses_then_shoots_along_its_barrel) {
  stand("place barrel_cannon 400 300 starting_angle=90");
  drop_at({400, 270});
  game.run_until([&] { return hero().cannon.in_cannon; });
  game.run(10);
  game.press(key::space);
  // A shot takes 12 frames once it is accepted, as measured below, so 30 quiet frames show that
  // the early press was dropped and not merely delayed.
  game.run(30);
  EXPECT_EQ(hero().position(), (point{400, 300}));
  EXPECT_EQ(hero().alpha, 0);

  game.run(1, {key::space});
  EXPECT_EQ(game.run_until([&] { return hero().cannon.cannonball; }), 12);
  // The launch speed is units(86), but one frame of drag has already been taken off by the time
  // the flag can be seen.
  EXPECT_NEAR(hero().hspeed, units(86) - acceleration(0.3), pixel_fraction);
  EXPECT_EQ(hero().alpha, 1);
  EXPECT_EQ(game.run_until([&] { return hero().vspeed > 0.1; }), 6);
  EXPECT_EQ(game.run_until([&] { return !hero().cannon.cannonball; }), 12);
}

TEST_F(hero_carriers, a_tube_runs_both_ways_and_lets_go_even_without_an_exit) {
  struct tube_case {
    const char* exits;
    point entry;
    point leaving_speed;
  };
  const std::string pieces =
      "place tube_right 400 300\nplace tube_right_up 464 300\nplace tube_up 464 236\n";
  const char* const both = "place tube_exit 464 172\nplace tube_exit 336 300";
  // The tubes form an elbow with its corner at (464, 300). Entering at the left end sends him out
  // of the top at (0, -10), and entering at the top sends him out to the left at (-10, 0). The
  // last case repeats the second without exit pieces: the speed must be the same.
  for (const auto [exits, entry, leaving_speed] : {tube_case{both, {380, 300}, {0, -10}},
                                                   {both, {464, 210}, {-10, 0}},
                                                   {"", {464, 210}, {-10, 0}}}) {
    stand(pieces + exits);
    drop_at(entry);
    EXPECT_EQ(game.run_until([&] { return hero().in_tube; }), 1 + 6);
    EXPECT_GT(game.run_until([&] { return !hero().in_tube; }, {}, 80), 0);
    EXPECT_EQ((point{hero().hspeed, hero().vspeed}), leaving_speed);
    // This compares pointers, not text. It works because the table stores the pointer both itself,
    // so a case that spelled out the same string again might not match.
    EXPECT_EQ(game.heard("snd_pq_tube_exit"_sound), exits == both);
    EXPECT_GT(land(), 0);
  }
}

TEST_F(hero_carriers, the_ledge_from_which_he_entered_does_not_pull_him_back) {
  // The ledge covers x 288 to 415 with its top at y 320, so standing on it would put him at 320 -
  // 19 = 301. A y below 162 one frame after the tube lets go rules out a snap back to it.
  draw(9, 10, {"===="});
  stand(
      "place tube_right 400 290\nplace tube_right_up 464 290\nplace tube_up 464 226\nplace "
      "tube_exit 464 162");
  drop_at({310, 290});
  game.run_until([&] { return hero().in_tube; }, {key::right});
  game.run_until([&] { return !hero().in_tube; });
  game.run(1);
  EXPECT_LT(hero().y, 162);
}

TEST_F(hero_carriers, a_hook_holds_him_and_cannot_be_retaken_at_once) {
  stand("place hook 400 300");
  drop_at({410, 330});
  game.run(30, {key::right});
  EXPECT_EQ(hero().position(), (point{416, 377}));
  game.run(1, {key::space});
  // The predicate acts as well as tests: it puts him back at the hook between frames, so that
  // distance is never the reason he fails to catch it. The count of 36 is therefore the waiting
  // time after letting go.
  const auto retaken = [&] {
    drop_at({416, 377});
    return hero().climb.climbing;
  };
  EXPECT_EQ(game.run_until(retaken), 36);
}

TEST_F(hero_carriers, bars_are_crossed_at_half_speed_to_their_end) {
  draw(12, 10, {"bbb"});
  stand("mark b climbing_thing");
  drop_at({400, 354});
  game.run(12, {key::right});
  EXPECT_EQ(hero().y, 347);
  EXPECT_DOUBLE_EQ(hero().hspeed, units(8));
  EXPECT_EQ(hero().shown, pose::climb);
  game.run_until([&] { return !hero().climb.climbing; }, {key::right});
  // The bars fill columns 12 to 14, so they end at 15 * 32 = 480. He drops off when his left side
  // gets there, give or take a few pixels of travel.
  EXPECT_NEAR(hero().bounds().left, 480, 5);
}

TEST_F(hero_carriers, a_bubble_lifts_him_until_he_jumps_out) {
  stand("place big_bubble 400 300");
  drop_at(game.the("big_bubble").centre());
  game.run_until([&] { return hero().in_bubble; });
  game.run(5);
  EXPECT_DOUBLE_EQ(hero().vspeed, -units(7));
  EXPECT_EQ(game.the("bubble_overlay").centre(), hero().position());
  game.run(1, {key::space});
  EXPECT_EQ(game.count("bubble_overlay"), 0);
  EXPECT_TRUE(hero().can_double_jump && hero().jump.jumping);
}

TEST_F(hero_carriers, quicksand_is_left_by_jumping_and_kills_one_who_waits) {
  // Columns 35 to 40 of row 20 lie in the gap where the floor stops, so nothing solid is there to
  // hold him up.
  draw(35, 20, {"qqqqqq"});
  stand("mark q quicksand_area");
  drop_at({1200, 600});
  game.run_until([&] { return hero().sand.in_quicksand; });
  game.run(10, {key::right});
  EXPECT_EQ((point{hero().hspeed, hero().vspeed}), (point{0.05 * units(16), units(3)}));
  // The frame without keys releases space, so that the next three count as a new press. The limit
  // of 8 ends the loop even if he never gets free, and the check after it then fails.
  for (int i = 0; i < 8 && hero().sand.in_quicksand; ++i) {
    game.run(1);
    game.run(3, {key::space});
  }
  EXPECT_FALSE(hero().sand.in_quicksand);
  // Without keys he falls back in and sinks. The lower bound of 30 frames keeps this from passing
  // on an instant death.
  EXPECT_GT(game.run_until([&] { return settings().gameover; }), 30);
  // The death puts the stage to sleep, so he is looked up in a way that finds sleeping objects
  // too.
  EXPECT_TRUE(game.w.first_even_asleep<pibbet>()->sand.in_quicksand);
}

class hero_riding : public hero_test {
 protected:
  // Leaves him seated on the mount at column 12; talk=false keeps its dialog from stopping the
  // walk. A failed ASSERT returns from this helper alone, so the calling test still runs on.
  void mount_up(const std::string& more = "") {
    draw(12, 19, {"t"});
    stand("mark t tomatilda talk=false\n" + more);
    game.run_until([&] { return hero().ride.get_on_burg; }, {key::right});
    ASSERT_EQ(game.run_until([&] { return hero().riding; }), 12);
  }
};

TEST_F(hero_riding, sits_until_he_jumps_then_bounces_for_good) {
  mount_up();
  game.run(20, {key::left});
  // The mount is slower to the left, at units(16), than to the right, at units(24), and takes up
  // the new speed within a single frame.
  EXPECT_DOUBLE_EQ(hero().hspeed, -units(16));
  game.run(1, {key::right});
  EXPECT_DOUBLE_EQ(hero().hspeed, units(24));
  EXPECT_EQ(game.the("tomatilda").y, floor_y);

  game.press(key::space);
  // Two frames of gravity have acted by the time press returns. The bounce below is caught in the
  // frame that sets the speed, hence the exact value there.
  EXPECT_NEAR(hero().vspeed, -units(79) + 2 * acceleration(1.7), pixel_fraction);
  game.run_until([&] { return game.heard("snd_bounce"_sound); });
  EXPECT_DOUBLE_EQ(hero().vspeed, -units(79));
  EXPECT_FALSE(hero().on_ground);
}

TEST_F(hero_riding, hops_off_at_the_rides_end_and_leaves_a_springboard) {
  mount_up("place ride_end 500 560");
  game.run_until([&] { return !hero().riding; }, {key::right});
  EXPECT_NEAR(hero().vspeed, -units(72), pixel_fraction);
  EXPECT_NEAR(hero().hspeed, units(33), 0.1);
  drop_at({game.the("tomatilda_done").x, 500});
  game.run_until([&] { return hero().vspeed < 0; });
  EXPECT_DOUBLE_EQ(hero().vspeed, -units(72));
  EXPECT_FALSE(hero().riding);
}

TEST_F(hero_riding, the_burger_treads_heavily_and_turns_with_him) {
  draw(12, 19, {"b"});
  stand("mark b grumblebun");
  ASSERT_GT(game.run_until([&] { return hero().riding; }, {key::right}), 0);
  game.run(60, {key::right});
  EXPECT_TRUE(game.heard("snd_big_step_1"_sound) && game.heard("snd_big_step_2"_sound));
  game.run(2, {key::left});
  EXPECT_EQ(game.the("grumblebun").sprite, "spr_grumblebun_left"_sprite);
  EXPECT_EQ(game.the("grumblebun").position(), (point{hero().x, floor_y}));
  hero().kill_hero(game.w);
  // The burger leaves the same kind of remains as the tomato; the sprite is what tells them apart.
  EXPECT_EQ(game.the("tomatilda_dead").sprite, "spr_grumblebun_dead"_sprite);
}

TEST_F(hero_riding, is_thrown_away_from_what_hurts_his_mount) {
  // The hazard is left of his start and the mount to the right, so he meets it moving left and
  // must be thrown to the right, with positive hspeed.
  draw(2, 19, {"^"});
  mount_up();
  game.run_until([&] { return settings().gameover; }, {key::left});
  game.run(30);
  EXPECT_DOUBLE_EQ(hero().hspeed, units(16));
  EXPECT_EQ(hero().shown, pose::ride_dead);
  EXPECT_EQ(game.count("tomatilda"), 0);
  EXPECT_EQ(game.count("tomatilda_dead"), 1);
}

TEST_F(hero_riding, does_not_search_for_ever_for_a_floor_that_is_not_there) {
  // Column 38 is past the end of the floor, so this lone block hangs over the gap, just below and
  // to the right of where he is placed. A search without a limit would hang the test here instead
  // of failing it.
  draw(38, 10, {"#"});
  mount_up();
  hero().place({1200, 300});
  hero().vspeed = -10;
  game.run(1);
  EXPECT_LT(hero().y, 300);
}

TEST_F(hero_riding, hears_the_tomato_once_however_often_he_restarts) {
  draw(30, 19, {"t"});
  // Uses bury and not stand: stand runs 12 frames after he comes out, and the dialog opens after
  // 7.
  bury("mark t tomatilda");
  game.emerge();
  EXPECT_EQ(game.run_until([&] { return settings().dialog_box_open; }), 7);
  for (int i = 0; i < 100 && settings().dialog_box_open; ++i) game.press(key::space);
  game.run(12);
  game.w.restart_room();
  game.emerge();
  // A result of -1 means that the condition was not met within the 60 frames allowed.
  EXPECT_EQ(game.run_until([&] { return settings().dialog_box_open; }, {}, 60), -1);
}

}  // namespace
}  // namespace quorbel
