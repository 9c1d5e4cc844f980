/*
 * Checks the enemies that walk, with what they shoot or leave behind: their pace, turning points,
 * firing rhythm and fuse, and how they kill. Tests build a one-screen stage, sometimes set the
 * hero's position directly, and then count frames until objects appear or vanish. Where the hero
 * must not interfere, far_apart keeps him behind a wall.
 */
#include "enemies/enemy_room.h"
#include "frame/units.h"

namespace quorbel {
namespace {

TEST(enemies, each_kills_a_hero_who_walks_into_it) {
  for (const char* type :
       {"burger_bully", "bad_bucket", "musty_mustard", "suspicious_soda", "pizza_punk delay=9",
        "idiot_icecream", "freaky_fries", "lazy_loaf", "cupcake_snake delay=9", "sick_sundae",
        "chase_maureen", "dodgy_donut", "horrid_hotdog", "cheeky_chocolate"}) {
    enemy_room room(type, {"#S..........e................#", long_floor});
    room.emerge();
    EXPECT_TRUE(room.hero_dies({key::right})) << type;
  }
}

TEST(ledge_walker, pace_follows_type_mode_and_day) {
  // Speeds are given before conversion by units, negative to the left. Hard mode raises
  // burger_bully from 8 to 12, but on Level36 only to 9.6; left_idle brings the soda to 0.
  struct pace {
    const char* type;
    bool hard;
    const char* day;
    double speed;
  };
  for (const auto& [type, hard, day, speed] :
       {pace{"burger_bully", false, "Test", 8},
        {"burger_bully", true, "Test", 12},
        {"burger_bully", true, "Level36", 9.6},
        {"bad_bucket walk_speed=12", true, "Test", 9},
        {"bad_bucket", true, "Level49", 4},
        {"musty_mustard face_left=true", true, "Test", -3.6},
        {"suspicious_soda", true, "Test", 16},
        {"suspicious_soda left_idle=true", true, "Test", 0}}) {
    enemy_room room(type, {far_apart, long_floor}, {.hard = hard, .name = day});
    room.run(2);
    EXPECT_NEAR(room.enemy().hspeed, units(speed), 1e-9) << type << " in " << day;
  }
}

TEST(ledge_walker, turns_at_a_ledge_and_at_ground_but_not_at_a_crate) {
  enemy_room room("burger_bully", {"......e.c.#", "#S..#######", "###########"},
                  {.more = "mark c crate"});
  const auto seen = room.watch("burger_bully", 600);
  EXPECT_NEAR(seen.left, 4 * 32 - 7, 1.5);
  // The crate in column 8 begins at x 256, so a right limit near 287 shows that the walker goes
  // past its left edge and turns only for the ground in column 10. On the left he turns around x
  // 121, where the floor ends at 128.
  EXPECT_NEAR(seen.right, 10 * 32 - 33, 1.5);
  EXPECT_EQ(seen.top, seen.bottom);
}

TEST(carried_spring, saves_a_hero_who_drops_on_an_enemy) {
  for (const std::string type :
       {"burger_bully", "bad_bucket", "musty_mustard", "flying_pizza_punk"}) {
    for (const bool sprung : {true, false}) {
      enemy_room room(type + (sprung ? " has_spring=true" : ""), {far_apart, long_floor});
      room.emerge();
      room.hero().place(room.enemy().centre() - point{0, 70});
      room.hero().vspeed = 8;
      // He was standing when he was moved, so the flag is cleared to make him fall. At 8 pixels a
      // frame or more, 15 frames are ample for the 70 pixels down to the enemy's centre.
      room.hero().on_ground = false;
      room.run(15);
      EXPECT_EQ(room.hero().dead, !sprung) << type;
    }
  }
}

TEST(shooting_walker, fires_on_the_beat_and_walks_on) {
  // In each row the first shot comes 52 frames later than one period, as in 292 against 240. The
  // bucket counts as having fired when both legs are in the air at once.
  struct beat {
    const char* type;
    const char* shot;
    int shots;
    bool hard;
    int first;
    int period;
  };
  for (const auto& [type, shot, shots, hard, first, period] :
       {beat{"bad_bucket face_left=true", "chicken_leg", 2, false, 292, 240},
        {"bad_bucket face_left=true", "chicken_leg", 2, true, 232, 180},
        {"musty_mustard", "mustard_ball", 1, true, 172, 120}}) {
    enemy_room room(type, {far_apart, long_floor}, {.hard = hard});
    EXPECT_EQ(room.frames_until(shot, shots), first) << type;
    // He stands still while firing and has to be walking again by the time the shots are gone.
    EXPECT_EQ(room.enemy().hspeed, 0);
    const int flight = room.frames_until(shot, 0);
    EXPECT_GT(flight, 25) << type;
    EXPECT_NE(room.enemy().hspeed, 0);
    // flight began at the last shot, so adding the wait for the next one gives the full period.
    EXPECT_EQ(flight + room.frames_until(shot, shots), period) << type;
  }
}

TEST(mustard_ball, passes_a_crate_and_hits_a_standing_hero) {
  enemy_room room("musty_mustard face_left=true", {"#S....c.............e........#", long_floor},
                  {.more = "mark c crate"});
  room.emerge();
  EXPECT_TRUE(room.hero_dies({}, 450));
}

TEST(projectile, one_that_misses_is_dropped_in_silence) {
  for (const char* type :
       {"chicken_leg", "soda_bits", "floss_bomb", "hotdog_sausage", "mustard_ball"}) {
    // The rows hold no e, so no burger_bully is placed; the type only fills in the mark. The floor
    // covers just the first three columns, and a projectile created at x 300 has nothing beneath
    // it to hit.
    enemy_room room("burger_bully", {"#S#.........", "###........."});
    room.w.create(type, {300, 300}, 0).hspeed = 3;
    EXPECT_GT(room.frames_until(type, 0), 30) << type;
    for (const sound_id end : {"snd_splat"_sound, "snd_explode"_sound, "snd_metal_bounce"_sound}) {
      EXPECT_FALSE(room.heard(end)) << type;
    }
  }
}

TEST(suspicious_soda, is_lit_within_range_and_leaves_bits_and_its_spring) {
  struct fuse {
    const char* settings;
    bool hard;
    double range;
    int frames;
  };
  for (const auto& [settings, hard, range, frames] :
       {fuse{"", false, 100, 53}, {" floater=true", true, 150, 29}}) {
    enemy_room room(std::string("suspicious_soda left_idle=true has_spring=true") + settings,
                    {far_apart, long_floor}, {.hard = hard});
    room.emerge();
    // One pixel outside the range he must not light the fuse in 30 frames; the 4 pixels added
    // below put him 3 inside it.
    room.hero().x = room.enemy().centre().x - range - 1;
    room.run(30);
    EXPECT_FALSE(room.heard("snd_fizz"_sound));
    room.hero().x += 4;
    ASSERT_GT(room.run_until([&] { return room.heard("snd_fizz"_sound); }), 0);
    // Sending him back to the first columns shows that a lit fuse burns on without him: the bits
    // come after 53 frames, or 29 for the floater in hard mode.
    room.hero().x = 48;
    EXPECT_EQ(room.frames_until("soda_bits", 4), frames);
    EXPECT_EQ(room.count("suspicious_soda"), 0);
    EXPECT_EQ(room.count("spring"), 1);
    // The bits themselves have to last for more than 59 frames.
    EXPECT_GT(room.frames_until("soda_bits", 0), 59);
  }
}

}  // namespace
}  // namespace quorbel
