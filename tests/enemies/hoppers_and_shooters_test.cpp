/*
 * Checks the timing, height and reach of enemies that hop, roll, throw or shoot, across hard mode,
 * stage themes and named days. A typical test waits for a certain picture or object, counts the
 * frames that took, and then watches one movement from there. Because each wait starts where the
 * last one ended, adding or removing a step shifts the later counts.
 */
#include "enemies/enemy_room.h"
#include "frame/units.h"

namespace quorbel {
namespace {

TEST(pizza_punk, leaps_on_the_spot_and_rests_less_in_hard_mode) {
  for (const bool hard : {false, true}) {
    enemy_room room("pizza_punk delay=0.5 splash=true", {far_apart, long_floor}, {.hard = hard});
    const point start = room.enemy().position();
    EXPECT_EQ(room.frames_until_shown("spr_pizza_crouch"_sprite), 90);
    // The 60 watched frames begin with the crouch and must contain the top of the leap, 189 pixels
    // above the start.
    EXPECT_NEAR(start.y - room.watch("pizza_punk", 60).top, 189, 2);
    room.frames_until_shown("spr_pizza_idle"_sprite);
    EXPECT_EQ(room.enemy().position(), start);
    EXPECT_TRUE(room.heard("snd_splash"_sound));
    // Hard mode shortens the rest between leaps from 30 frames to 6, while the first crouch comes
    // at frame 90 in either mode.
    EXPECT_EQ(room.frames_until_shown("spr_pizza_crouch"_sprite), hard ? 6 : 30);
  }
}

TEST(hopper, patrols_its_ledge_under_every_gravity) {
  for (const char* type : {"idiot_icecream", "freaky_fries"}) {
    for (const char* theme : {"Forest", "Sea", "Space"}) {
      enemy_room room(type, {"......e....#", "#S..########", "############"},
                      {.theme = theme, .hard = true});
      const double start_y = room.enemy().y;
      const auto seen = room.watch(type, 3000);
      // The ledge runs from column 4, x 128, to the wall at column 11, x 352. The right limit is a
      // tile short of that wall, at 320, because x is the hopper's left side. A bottom limit equal
      // to the starting height proves that he never drops off.
      EXPECT_NEAR(seen.left, 4 * 32, 4) << type << " in " << theme;
      EXPECT_NEAR(seen.right, 10 * 32, 6) << type << " in " << theme;
      EXPECT_EQ(seen.bottom, start_y) << type << " in " << theme;
    }
  }
}

TEST(hard_mode, quickens_the_fries_and_the_donut_but_not_the_loaf) {
  // Speeds are given before conversion by units, and a negative one points left. Hard mode takes
  // the fries from 11.6 to 13.92, a factor of 1.2, and doubles the donut from 10 to 20.
  struct pace {
    const char* type;
    int frame;
    double usual, hard;
  };
  for (const auto& [type, frame, usual, hard] : {pace{"freaky_fries", 5, 11.6, 13.92},
                                                 {"dodgy_donut", 50, 10, 20},
                                                 {"lazy_loaf", 60, -11.6, -11.6}}) {
    for (const bool hard_mode : {false, true}) {
      enemy_room room(type, {far_apart, long_floor}, {.hard = hard_mode});
      room.run(frame);
      EXPECT_NEAR(room.enemy().hspeed, units(hard_mode ? hard : usual), 1e-9) << type;
    }
  }
}

TEST(idiot_icecream, opens_by_throwing_his_scoop_and_catching_it) {
  enemy_room room("idiot_icecream", {far_apart, long_floor});
  EXPECT_EQ(room.frames_until("idiot_icecream_scoop", 1), 59);
  const auto seen = room.watch("idiot_icecream_scoop", 47);
  // The scoop covers 96 pixels, three tiles, from lowest to highest point and has to be gone
  // within the 47 frames.
  EXPECT_EQ(seen.bottom - seen.top, 96);
  EXPECT_EQ(room.count("idiot_icecream_scoop"), 0);
}

TEST(freaky_fries, sleeps_until_the_hero_is_near_then_hops_at_him) {
  enemy_room room("freaky_fries sleeping=true", {"#S..................e........#", long_floor});
  room.emerge();
  room.run(90);
  EXPECT_TRUE(room.heard("snd_snore"_sound));
  // Only now does the hero walk, so the 90 frames before show the sleeper snoring undisturbed. He
  // stops when the exclamation appears, and the fries then have to come to him.
  ASSERT_GT(room.run_until([&] { return room.count("exclamation") == 1; }, {key::right}), 0);
  EXPECT_NEAR(room.enemy().gap_to(room.hero()), 130, 14);
  EXPECT_EQ(room.count("snooze_z"), 0);
  EXPECT_TRUE(room.hero_dies({}, 200));
}

TEST(freaky_fries, does_not_take_a_wall_that_it_grazes_for_the_floor) {
  // Shifting the start by a pixel or two changes how closely the hops brush the walls in columns 3
  // and 10.
  for (const char* nudge : {"0", "1", "2"}) {
    enemy_room room(std::string("freaky_fries dx=") + nudge,
                    {"...#......#", "#S.#..e...#", "###########"}, {.hard = true});
    for (int frame = 0; frame < 2000; ++frame) {
      const double before = room.enemy().y;
      room.run(1);
      // y grows downwards, so this bounds the fall within a single frame; rising is not limited.
      ASSERT_LT(room.enemy().y - before, 10) << "in frame " << frame;
    }
  }
}

TEST(freaky_fries, is_squashed_by_a_falling_huge_crate) {
  enemy_room room("freaky_fries sleeping=true", {far_apart, long_floor},
                  {.more = "place huge_crate 610 200"});
  ASSERT_GT(room.frames_until_shown("spr_fries_squashed"_sprite), 0);
  // The squashed picture stays for 24 frames before the fries are removed.
  EXPECT_EQ(room.frames_until("freaky_fries", 0), 24);
}

TEST(lazy_loaf, leads_its_slices_out_and_back_in_order) {
  enemy_room room("lazy_loaf max_hops=1", {far_apart, long_floor});
  const double start = room.enemy().x;
  // Negative while the loaf is to the left of the slice, positive while it is to the right.
  const auto lead = [&] { return room.enemy().x - room.the("lazy_loaf_slice").x; };
  EXPECT_EQ(room.count("lazy_loaf_slice"), 3);
  room.frames_until_shown("spr_bread_right"_sprite);
  EXPECT_NEAR(lead(), -6, 1e-6);
  EXPECT_NEAR(start - room.enemy().x, 101, 2);
  room.frames_until_shown("spr_bread_left"_sprite);
  EXPECT_NEAR(lead(), 6, 1e-6);
  // In these 24 frames the loaf, back at its start, goes from 6 pixels right of the slice to 6
  // pixels left of it, ready to lead the next trip out.
  room.run(24);
  EXPECT_NEAR(room.enemy().x, start, 1e-6);
  EXPECT_NEAR(lead(), -6, 1e-6);
}

TEST(dodgy_donut, rolls_away_from_its_facing_and_bounces_between_wall_and_donut) {
  enemy_room room("dodgy_donut", {"#S.#....e..........d.........#", long_floor},
                  {.more = "mark d dodgy_donut face_left=false"});
  const point start = room.enemy().position();
  room.frames_until_shown("spr_donut_bounce"_sprite);
  // The donuts start 11 tiles apart and roll towards each other. Less one width of 36 that leaves
  // 352 - 36 = 316 pixels to close, so each covers 158 before they meet.
  EXPECT_NEAR(room.enemy().x - start.x, (11 * 32 - 36) / 2.0, 4);
  EXPECT_EQ(room.frames_until_shown("spr_donut_right"_sprite), 48);
  EXPECT_EQ(room.enemy().y, start.y);
  room.frames_until_shown("spr_donut_bounce"_sprite);
  // On the way back it bounces off the wall in column 3, whose right edge is x 128.
  EXPECT_NEAR(room.enemy().bounds().left, 4 * 32, 8);
  EXPECT_EQ(room.frames_until_shown("spr_donut_left"_sprite), 48);
}

TEST(horrid_hotdog, shoots_at_once_and_then_on_its_period) {
  struct beat {
    bool hard;
    const char* day;
    int first;
    int period;
  };
  for (const auto& [hard, day, first, period] :
       {beat{false, "Test", 4, 240}, {true, "Test", 2, 120}, {true, "Level37", 4, 240}}) {
    enemy_room room("horrid_hotdog", {far_apart, long_floor}, {.hard = hard, .name = day});
    EXPECT_EQ(room.frames_until_shown("spr_hotdog_jump_left"_sprite), first);
    const int busy = room.frames_until_shown("spr_hotdog_normal"_sprite);
    EXPECT_EQ(room.count("hotdog_sausage"), 1);
    // A period runs from one jump to the next, so the time spent on the shot is added to the wait
    // that follows. On Level37 hard mode keeps the usual 4 and 240 frames.
    EXPECT_EQ(busy + room.frames_until_shown("spr_hotdog_jump_left"_sprite), period);
  }
}

TEST(hotdog_sausage, bounces_higher_in_space_and_off_a_mushroom) {
  const auto peak = [](const enemy_room::setting& how) {
    enemy_room room("horrid_hotdog", {far_apart, long_floor}, how);
    room.frames_until("hotdog_sausage", 1);
    // top is the smallest y, so the difference is the highest point above the floor at 512.
    return enemy_room::floor_y - room.watch("hotdog_sausage", 120).top;
  };
  EXPECT_NEAR(peak({}), 110, 10);
  EXPECT_NEAR(peak({.theme = "Space"}), 205, 10);
  EXPECT_GT(peak({.more = "place mushroom_bottom 560 480"}), 270);
}

TEST(cheeky_chocolate, tosses_its_block_for_as_long_as_the_hero_is_near) {
  struct toss {
    const char* theme;
    double height;
    int period;
  };
  for (const auto& [theme, height, period] : {toss{"Forest", 128, 196}, {"Space", 192, 280}}) {
    enemy_room room("cheeky_chocolate", {far_apart, long_floor}, {.theme = theme});
    room.emerge();
    const double seat = room.the("chocolate_block").y;
    // The hero starts behind the wall, too far away to set off a toss, so he is put 90 pixels to
    // the left of the enemy's centre.
    room.hero().x = room.enemy().centre().x - 90;
    room.run(1);
    EXPECT_EQ(seat - room.watch("chocolate_block", period).top, height);
    // After a whole period the block is exactly back on its seat, and a frame later it has left it
    // again, so tosses follow without a pause.
    EXPECT_EQ(room.the("chocolate_block").y, seat);
    room.run(1);
    EXPECT_LT(room.the("chocolate_block").y, seat);
  }
}

}  // namespace
}  // namespace quorbel
