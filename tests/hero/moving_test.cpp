/*
 * Checks the hero's own movement: coming out of the ground, jumping, running, landing, colliding,
 * and reading keys, pads and touches. Most tests stand him in the yard, set his position or speed
 * directly and run a few frames, so that one rule of the movement decides the result. Presses
 * count when a key goes down, which is why a frame without keys is run between two jumps. Settings
 * such as mobile, possum_mode and character are set before the stage is entered.
 */
#include "hero/hero_test.h"
#include "stage/stage_logic.h"

namespace quorbel {
namespace {

using hero_moving = hero_test;

TEST_F(hero_moving, emerges_on_the_first_press_and_starts_the_clock) {
  bury();
  game.run(30, {key::right});
  // Buried, he does not react to the direction key: x stays at 176 and his centre is 3 pixels
  // below the top of the floor.
  EXPECT_EQ(hero().position(), (point{176, floor_y + 3}));

  game.run(1, {key::space});
  EXPECT_EQ(game.count("start_arrow") + game.count("keyboard_hint"), 0);
  EXPECT_FALSE(game.w.audio.playing("snd_forest_ambience"_sound));
  EXPECT_EQ(game.run_until([&] { return hero().has_entered; }), 19);
  // The clock starts with the press and not with has_entered, so it already shows the 19 frames of
  // the entrance.
  EXPECT_EQ(game.the<stage_logic>().timed_frames(), 19);
  EXPECT_TRUE(game.w.audio.playing("snd_forest_theme"_sound));
  EXPECT_EQ(game.run_until([&] { return hero().y != floor_y - 61; }), 6);
  land();
  EXPECT_EQ(hero().y, standing_y);
}

TEST_F(hero_moving, jumps_as_high_as_the_press_and_the_place_allow) {
  struct jump_case {
    const char* theme;
    int frames_held;
    double height;
  };
  for (const auto [theme, frames_held, height] : {jump_case{"Forest", 40, 51.6},
                                                  {"Forest", 1, 16.2},
                                                  {"Sea", 60, 119.3},
                                                  {"Space", 60, 119.3}}) {
    stand("", theme);
    // Runs in a statement of its own because both calls to peak advance the game. After a short
    // press he goes on rising once the key is up, so the higher of the two readings is his true
    // height.
    const double while_held = peak(frames_held, {key::space});
    EXPECT_NEAR(std::max(while_held, peak(40)), height, 0.06) << theme << frames_held;
  }
}

TEST_F(hero_moving, hangs_six_frames_and_has_one_second_jump) {
  stand();
  game.run(13, {key::space});
  const double top = hero().y;
  // He keeps the same height for six frames at the top, and the seventh is the first to move him.
  EXPECT_EQ(game.run_until([&] { return hero().y != top; }, {key::space}), 7);
  game.run(1);
  game.run(1, {key::space});
  EXPECT_EQ(hero().shown, pose::flip);
  EXPECT_NEAR(hero().vspeed, -units(46) + acceleration(2), pixel_fraction);

  game.run(1);
  game.run(1, {key::space});
  // A third jump would set him back to nearly -units(46); a slower rise than units(20) shows that
  // the press did nothing.
  EXPECT_GT(hero().vspeed, -units(20));
}

TEST_F(hero_moving, saves_a_press_near_safe_ground_for_a_higher_jump) {
  stand();
  drop_at({176, standing_y - 12});
  game.run(2);
  game.run(1, {key::space});
  // The press came in the air, but it was kept for the landing instead of being spent on the
  // second jump. The jump it gives is 8.05 higher than the usual 51.6.
  EXPECT_TRUE(hero().can_double_jump);
  EXPECT_NEAR(peak(40), 51.6 + 8.05, 0.06);
  EXPECT_FALSE(game.heard("snd_jump"_sound));

  // The same press above spikes must not be saved. The hazard covers x 320 to 415 with 368 in its
  // middle, so there is no safe ground under him and the second jump is used up at once.
  draw(10, 19, {"^^^"});
  stand();
  drop_at({368, standing_y - 34});
  game.run_until([&] { return hero().y > standing_y - 28; });
  game.run(1, {key::space});
  EXPECT_FALSE(hero().can_double_jump);
}

TEST_F(hero_moving, gets_grace_frames_only_by_running_off_an_edge) {
  // After 6 frames in the air the press still counts as a jump from the ground; after 7 it does
  // not. stand forgets earlier sounds, so each pass hears its own jump alone.
  for (const int wait : {6, 7}) {
    stand();
    hero().x = floor_end - 20;
    game.run_until([&] { return !hero().on_ground; }, {key::right});
    game.run(wait, {key::right});
    game.run(1, {key::right, key::space});
    EXPECT_EQ(game.heard("snd_jump"_sound), wait == 6);
  }
  stand();
  // Here he is moved past the edge without running off it, so there is no grace and the press
  // becomes the second jump.
  hero().x = floor_end + 20;
  game.run(1);
  game.run(1, {key::space});
  EXPECT_TRUE(game.heard("snd_double_jump"_sound));
}

TEST_F(hero_moving, runs_at_once_is_faster_in_the_air_and_stops_in_five_frames) {
  stand();
  game.run(1, {key::right, key::a});
  EXPECT_DOUBLE_EQ(hero().hspeed, units(16));
  EXPECT_EQ(game.run_until([&] { return hero().hspeed == 0; }), 5);
  game.run(1, {key::left, key::space});
  // The same figure as the last launch case below: his ordinary sideways speed in the air.
  EXPECT_NEAR(hero().hspeed, -3.38332, pixel_fraction);
}

TEST_F(hero_moving, keeps_a_launch_longer_to_the_left_than_to_the_right) {
  struct launch_case {
    double speed;
    key held;
    double next;
  };
  const double slow = units(19);
  // With the launch direction held, or a key that does not steer, 10 drops to 9.9125 in a frame;
  // steering against it gives about 9.76667. The last two cases start at the same units(19): to
  // the left he is still launched and slows gently, while to the right he is back at the normal
  // air speed.
  for (const auto [speed, held, next] : {launch_case{10, key::right, 10 - 0.0875},
                                         {10, key::other, 10 - 0.0875},
                                         {10, key::left, 10 - 0.23333},
                                         {-slow, key::left, -slow + 0.0875},
                                         {slow, key::right, 3.38332}}) {
    stand();
    drop_at({400, 200});
    hero().big_launch = true;
    hero().hspeed = speed;
    game.run(1, {held});
    EXPECT_NEAR(hero().hspeed, next, pixel_fraction) << speed;
  }
}

TEST_F(hero_moving, lands_hard_after_sixteen_frames_of_falling) {
  for (const int falling : {15, 16}) {
    stand();
    drop_at({176, 100});
    game.run(falling);
    // Puts him one pixel above the floor so that he lands in the next frame. The number of frames
    // spent falling decides the pose, not the distance.
    hero().y = standing_y - 1;
    game.run(1);
    EXPECT_EQ(hero().in_landing_pose(), falling == 16);
    EXPECT_TRUE(game.heard(falling == 16 ? "snd_thud"_sound : "snd_small_thud"_sound));
  }
  // The loop ended with the 16-frame fall, so he is still in the landing pose. Even with a
  // direction held he goes to idle first.
  game.run_until([&] { return !hero().in_landing_pose(); }, {key::right});
  EXPECT_EQ(hero().shown, pose::idle);
}

TEST_F(hero_moving, stops_flush_with_tiles_and_walls_on_every_side) {
  for (const std::string block : {"#", "w"}) {
    // Builds a closed room, 7 columns by 4 rows, with its inside from x 416 to 575 and y 352 to
    // 415. Bounds include their last pixel, so the right and bottom limits are one less than the
    // edge of the block.
    const std::string row = block + block + block + block + block + block + block;
    const std::string sides = block + "....." + block;
    draw(12, 10, {row, sides, sides, row});
    stand("mark w brick_wall_mask");
    // The fraction in 496.3 makes sure that stopping against a wall also brings him to a whole
    // pixel.
    drop_at({496.3, 370});
    land();
    game.run(60, {key::left});
    EXPECT_EQ(hero().bounds().left, 13 * 32) << block;
    game.run(80, {key::right});
    EXPECT_EQ(hero().bounds().right, 18 * 32 - 1) << block;
    EXPECT_EQ(hero().bounds().bottom, 13 * 32 - 1) << block;
    game.run(12, {key::space});
    EXPECT_EQ(hero().bounds().top, 11 * 32) << block;
  }
}

TEST_F(hero_moving, rises_through_a_platform_and_rides_it) {
  stand(R"(place lr_platform 340 600 path_string="R6|P9" move_speed=0.3 touch_to_start=true)");
  const instance& platform = game.the("lr_platform");
  hero().x = 400;
  // Holding space takes him up through the platform from below and leaves him standing on it by
  // the time the frames are over.
  game.run(28, {key::space});
  ASSERT_TRUE(hero().footing.on_platform);
  const double place = hero().x - platform.x;
  game.run(30);
  EXPECT_GT(platform.x, 400);
  // He is carried, so his offset from the platform stays the same though no key is held.
  EXPECT_NEAR(hero().x - platform.x, place, pixel_fraction);
  EXPECT_EQ(hero().bounds().bottom, 599);

  game.run(1, {key::right});
  // His walking speed is added to the speed of the platform, 64 / 36 or about 1.78 pixels a frame.
  EXPECT_NEAR(hero().hspeed, units(16) + 64 / 36.0, pixel_fraction);
  game.run_until([&] { return !hero().on_ground; }, {key::left});
  // on_platform outlasts on_ground by a few frames after he steps off.
  EXPECT_EQ(game.run_until([&] { return !hero().footing.on_platform; }, {key::left}), 5);
}

TEST_F(hero_moving, pushes_a_crate_slowly_until_it_is_blocked) {
  draw(3, 19, {"c"});
  stand("mark c crate");
  game.run(40, {key::left});
  EXPECT_DOUBLE_EQ(hero().hspeed, -units(9));
  game.run(90, {key::left});
  // Column 0 is the wall, so x 32 is flush against it: the crate has gone two tiles from column 3
  // and can go no further.
  EXPECT_EQ(game.the("crate").x, 32);
  EXPECT_NEAR(hero().x, game.the("crate").bounds().right + 14 - units(9), pixel_fraction);
  EXPECT_TRUE(game.heard("snd_step_2"_sound));
  game.run(12, {key::right});
  EXPECT_DOUBLE_EQ(hero().hspeed, units(16));
}

TEST_F(hero_moving, obeys_the_playing_pad_and_the_platforms_jump_button) {
  stand();
  input_state held;
  pad_state& pad = held.pads[settings().playing_index];
  pad.connected = true;
  // The stick must be tilted by more than 0.4; exactly 0.4 either way still counts as centred.
  for (const double tilt : {0.4, -0.4, -0.41}) {
    pad.stick.x = tilt;
    game.run(1, held);
    EXPECT_EQ(hero().input.direction(), tilt == -0.41 ? -1 : 0);
  }
  settings().console_mode = platform_family::nintendo_switch;
  // Buttons stay set from one pass to the next, so face1 has to come first to be tried alone.
  for (const pad_button button : {pad_button::face1, pad_button::face2}) {
    pad.buttons.set(button);
    game.run(1, held);
    EXPECT_EQ(hero().jump.jumping, button == pad_button::face2);
  }
}

TEST_F(hero_moving, divides_a_touch_screen_into_left_right_and_jump) {
  settings().mobile = true;
  bury();
  const auto touch = [&](double x) {
    // An empty frame lifts the finger, so that the touch after it is a new one. The lambda returns
    // a copy of the input, which later frames do not change.
    game.run(1);
    input_state held;
    held.touches[3] = {true, {x, 300}};
    game.run(1, held);
    return hero().input;
  };
  // While he is buried a touch on the left brings him out but does not steer him.
  EXPECT_EQ(touch(50).direction(), 0);
  EXPECT_TRUE(hero().entrance_tween);
  land();

  // The middle of the direction pad belongs to the left, and one pixel further steers right.
  // Likewise 480 does nothing, while 481 is the first place that jumps.
  const double split = 24 + game.the("direction_hint_pad").width() / 2;
  EXPECT_EQ(touch(split).direction(), -1);
  EXPECT_EQ(touch(split + 1).direction(), 1);
  const hero_input middle = touch(480);
  EXPECT_TRUE(middle.direction() == 0 && !middle.jump_pressed);
  EXPECT_TRUE(touch(481).jump_pressed);
}

TEST_F(hero_moving, in_possum_mode_gathers_speed_skids_and_jumps_off_walls) {
  settings().possum_mode = true;
  stand();
  // The top speed is three times the usual units(16), and has to be built up over 24 frames.
  EXPECT_EQ(game.run_until([&] { return about(hero().hspeed, units(48)); }, {key::right}), 24);
  game.run(1, {key::left});
  EXPECT_EQ(hero().shown, pose::skid);
  EXPECT_EQ(game.run_until([&] { return hero().shown == pose::walk; }, {key::left}), 19);

  drop_at({46, 100});
  game.run(20, {key::left});
  EXPECT_DOUBLE_EQ(hero().vspeed, units(12));
  EXPECT_TRUE(game.w.audio.playing("snd_slide"_sound));
  // Letting go of the wall does not end the slide at once; it lasts some frames more, and its
  // sound must stop with it.
  EXPECT_EQ(game.run_until([&] { return !hero().possum.wall_sliding(); }), 10);
  EXPECT_FALSE(game.w.audio.playing("snd_slide"_sound));

  game.run(2, {key::left});
  game.run(1, {key::left, key::space});
  // The jump throws him away from the wall even with the direction into it held, and it takes 20
  // frames for that key to turn him round.
  EXPECT_NEAR(hero().hspeed, units(46) - acceleration(2), pixel_fraction);
  EXPECT_EQ(game.run_until([&] { return hero().hspeed < 0; }, {key::left}), 20);
}

TEST_F(hero_moving, digests_what_steers_him_and_not_where_he_is) {
  stand();
  const std::uint64_t at_rest = hero().play_state();
  game.run(17, {key::right});
  // After running, his position and hspeed have both changed, yet the digest is equal, so neither
  // is part of it. Jumping and the unused second jump are.
  EXPECT_EQ(hero().play_state(), at_rest);
  game.run(1, {key::space});
  const std::uint64_t jumping = hero().play_state();
  hero().can_double_jump = false;
  EXPECT_NE(jumping, at_rest);
  EXPECT_NE(hero().play_state(), jumping);
}

TEST_F(hero_moving, wears_a_costume_over_his_own_poses) {
  settings().character = "peanut";
  bury();
  EXPECT_EQ(game.run_until([&] { return game.heard("snd_snore"_sound); }), 6);
  // Without this the first snore would satisfy the next wait immediately, and the 84 frames
  // between snores would not be measured.
  game.forget_sounds();
  EXPECT_EQ(game.run_until([&] { return game.heard("snd_snore"_sound); }), 84);
  game.emerge();
  game.run(20, {key::left});
  // The hero himself is made invisible and a separate object shows the costume, 11 pixels higher.
  // A name that matches no costume must leave him visible.
  EXPECT_EQ(hero().alpha, 0);
  EXPECT_EQ(game.the("vantle_sprite").sprite, "spr_peanut_walk_left"_sprite);
  EXPECT_EQ(game.the("vantle_sprite").y, standing_y - 11);

  settings().character = "no such costume";
  bury();
  EXPECT_EQ(hero().alpha, 1);
}

}  // namespace
}  // namespace quorbel
