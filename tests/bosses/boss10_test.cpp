#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "bosses/boss10.h"
#include "bosses/boss_button.h"
#include "bosses/boss_debris.h"
#include "bosses/boss_hall.h"
#include "bosses/buttons.h"
#include "bosses/by_keys.h"
#include "bosses/talk.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "mechanics/crates.h"
#include "mechanics/lock_key.h"
#include "stage/hero_body.h"
#include "support/sketch.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// The Commodore's hall as 3 October's stage has it: a pit from x 352 to 928 whose floor's top lies
// at y 992, his rectangle from its walls and from y 768 down to that floor, five hatches across the
// floor and a row of rocket stops at y 640, over a bridge with a gap at each end. The hero waits on
// the right-hand shelf beside his button; the other is on the left-hand shelf.
struct jar_hall : boss_hall<boss10> {
  static constexpr double floor_y = 992;
  static constexpr double left_wall = 352;
  static constexpr double right_wall = 928;
  static constexpr double roof = 768;

  explicit jar_hall(bool hard = false, bool heard_it_all = true)
      : boss_hall(10, hard, heard_it_all) {
    enter(
        "stage Sea\n"
        "mark ! rocket_stop\n"
        "mark a boss_button button_number=8 boss=10\n"
        "mark b boss_button button_number=9 boss=10\n"
        "place boss10 720 768\n"
        "place boss_boundary_left 336 768\n"
        "place boss_boundary_right 912 768\n"
        "place boss_boundary_top 336 752\n"
        "place boss_boundary_bottom 336 976\n"
        "place fish_rocket_hatch 432 992\n"
        "place fish_rocket_hatch 519 992\n"
        "place fish_rocket_hatch 606 992\n"
        "place fish_rocket_hatch 694 992\n"
        "place fish_rocket_hatch 782 992\n" +
        sketch(
            19,
            {"#......................................#", "#..........!!!!!!!!!!!!!!!!!!..........#",
             "#......................................#", "#......a........................b....S.#",
             "###########..==============..###########", "###########..................###########",
             "###########..................###########", "###########..................###########",
             "###########==..............==###########", "###########..................###########",
             "###########..................###########", "###########..................###########",
             "########################################",
             "########################################"}));
  }

  boss10& gherkin() { return the_boss(); }
  hero_body& hero() { return the<hero_body>(); }

  boss_button& button(int number) { return button_numbered(w, number); }

  // A crate on a button until it has gone down.
  void press(boss_button& which) { press_with_crate(*this, which); }

  // A volley, from whichever button is up, and the wait for its hit. Gives the frames from the
  // press to the hit, or -1.
  int volley() {
    boss_button& up = button(8).hide ? button(9) : button(8);
    const int health = gherkin().boss_health;
    press(up);
    return run_until([&] { return !w.exists<boss10>() || gherkin().boss_health < health; }, {},
                     200);
  }
};

// He sets off up and to the left, and from then on bounces off the sides of his rectangle, never
// leaving it, at half his walking pace up and down.
TEST(boss10, floats_from_side_to_side_of_his_rectangle_at_half_pace_up_and_down) {
  jar_hall room;
  ASSERT_GE(room.until_fight(), 0);
  boss10& him = room.gherkin();
  EXPECT_EQ(him.boundary_left, jar_hall::left_wall);
  EXPECT_EQ(him.boundary_right, jar_hall::right_wall);
  EXPECT_EQ(him.boundary_top, jar_hall::roof);
  EXPECT_EQ(him.boundary_bottom, jar_hall::floor_y);
  const double pace = units(10);
  EXPECT_DOUBLE_EQ(him.hspeed, -pace);
  EXPECT_DOUBLE_EQ(him.vspeed, -pace / 2);

  bool went_left = false;
  bool went_right = false;
  for (int frame = 0; frame < 1200; ++frame) {
    room.run(1);
    ASSERT_GE(him.x, jar_hall::left_wall - pace);
    ASSERT_LE(him.x + him.width(), jar_hall::right_wall + pace);
    ASSERT_GE(him.y, jar_hall::roof - pace);
    ASSERT_LE(him.y + him.height(), jar_hall::floor_y + pace);
    if (him.shoot) continue;
    EXPECT_DOUBLE_EQ(std::abs(him.hspeed), pace);
    EXPECT_DOUBLE_EQ(std::abs(him.vspeed), pace / 2);
    went_left |= him.x <= jar_hall::left_wall + pace;
    went_right |= him.x + him.width() >= jar_hall::right_wall - pace;
    if (!room.w.exists<boss10_fish>()) continue;
    EXPECT_FALSE(him.hurt);  // his own herrings, whatever they touch, never harm him
  }
  EXPECT_TRUE(went_left);
  EXPECT_TRUE(went_right);
}

// A spit: he holds still 84 frames, his cheeks full for 18, spits two herrings and ten drops of
// brine 6 later, and sets off again as he was. The tick on the frame that it ends never starts
// another, so two spits are always more than a tick apart.
TEST(boss10, spits_two_herrings_that_bounce_to_the_walls_and_holds_still_84_frames) {
  jar_hall room;
  room.until_fight();
  boss10& him = room.gherkin();
  int previous_end = -1000;
  int frame = 0;
  for (int spits = 0; spits < 3; ++spits) {
    const int waited = room.run_until([&] { return him.shoot; }, {}, 3000);
    ASSERT_GE(waited, 0);
    frame += waited;
    EXPECT_GT(frame - previous_end, 84);
    const double old_h = him.old_x_speed;
    const double old_v = him.old_y_speed;
    EXPECT_EQ(him.hspeed, 0);
    EXPECT_NE(old_h, 0);
    const int drops_before = room.count("boss4_drop");
    const int fish_before = room.count("boss10_fish");
    room.run(18);
    EXPECT_EQ(room.count("boss10_fish"), fish_before);
    room.run(6);
    ASSERT_EQ(room.count("boss10_fish") - fish_before, 2);
    EXPECT_EQ(room.count("boss4_drop") - drops_before, 10);
    frame += 24;
    const int ended = room.run_until([&] { return !him.shoot; }, {}, 100);
    EXPECT_EQ(ended, 60);
    frame += ended;
    previous_end = frame;
    EXPECT_DOUBLE_EQ(him.hspeed, old_h);
    EXPECT_DOUBLE_EQ(him.vspeed, old_v);
  }

  // A herring bounces about 150 pixels high and swims on until a wall bursts it.
  room.run_until([&] { return room.w.exists<boss10_fish>(); }, {}, 3000);
  const handle<boss10_fish> herring = room.the<boss10_fish>();
  const bool left = room.the<boss10_fish>().flies_left();
  double highest = room.w.room().height;
  int bounces = 0;
  bool swam_left = left;
  const int lived = room.run_until(
      [&] {
        const boss10_fish* fish = room.w.get(herring);
        if (fish == nullptr || fish->removed()) return true;
        if (fish->vspeed < -units(70)) ++bounces;
        if (bounces > 0) highest = std::min<double>(highest, fish->bounds().bottom);
        swam_left = fish->hspeed < 0;
        return false;
      },
      {}, 600);
  ASSERT_GE(lived, 0);
  EXPECT_GE(bounces, 1);
  EXPECT_NEAR(jar_hall::floor_y - highest, 150, 12);
  EXPECT_EQ(left, swam_left);
}

// Any harm but his own herrings hurts him, once a second: he shoots up, faces right, and 60 frames
// later sets off on a new diagonal, quicker again.
TEST(boss10, any_other_harm_throws_him_up_and_each_hit_makes_him_quicker) {
  struct pace_after {
    bool hard;
    double first;  // units, after the hit
    double recovered;
  };
  for (const pace_after& row : {pace_after{false, 11.5, 13.5}, pace_after{true, 15.84, 17.84}}) {
    SCOPED_TRACE(row.hard);
    jar_hall room(row.hard);
    room.until_fight();
    boss10& him = room.gherkin();
    EXPECT_EQ(him.boss_health, row.hard ? 7 : 4);
    room.run_until([&] { return !him.shoot; }, {}, 200);
    auto& own = room.w.create<boss10_fish>(him.position() + point{40, 40}, 0);
    room.run(1);
    EXPECT_FALSE(him.hurt);
    room.w.remove(own);

    instance& urchin = room.w.create("spiked_ball", him.position() + point{40, 40}, 0);
    room.run(1);
    ASSERT_TRUE(him.hurt);
    EXPECT_EQ(him.boss_health, row.hard ? 6 : 3);
    EXPECT_NEAR(him.walk_speed, units(row.first), 1e-9);
    EXPECT_LT(him.vspeed, 0);
    room.run(1);
    EXPECT_FALSE(him.face_left);
    room.run(5);
    EXPECT_EQ(him.boss_health, row.hard ? 6 : 3);  // still in his hurt second
    room.w.remove(urchin);
    EXPECT_EQ(room.run_until([&] { return !him.hurt; }, {}, 100), 54);
    EXPECT_NEAR(him.walk_speed, units(row.recovered), 1e-9);
    EXPECT_NEAR(std::abs(him.hspeed), him.walk_speed, 1e-9);
    EXPECT_NEAR(std::abs(him.vspeed), him.walk_speed / 2, 1e-9);
  }
}

// A button sends a rocket up from every hatch; a hatch that launched in the last half second stays
// idle. A full volley meets him wherever he floats.
TEST(boss10, every_hatch_answers_a_group_once_in_half_a_second) {
  jar_hall room;
  room.until_fight();
  room.press(room.button(9));
  EXPECT_EQ(room.count("fish_rocket"), 5);
  for (const fish_rocket& rocket : room.w.all<fish_rocket>()) {
    EXPECT_NEAR(rocket.y, jar_hall::floor_y - units(20), 1e-6);
    EXPECT_LT(rocket.vspeed, 0);
  }
  fish_rocket_hatch& first = room.the<fish_rocket_hatch>();
  first.launch_fish_rocket(room.w);
  EXPECT_EQ(room.count("fish_rocket"), 5);
  room.run(29);
  EXPECT_TRUE(first.go);
  room.run(1);
  EXPECT_FALSE(first.go);
  const int before = room.count("fish_rocket");
  first.launch_fish_rocket(room.w);
  EXPECT_EQ(room.count("fish_rocket"), before + 1);
}

// Four volleys, seven in hard mode: then his jar bursts into glass and brine, his herrings vanish,
// every button sinks, and the key comes down to y 928 where he was. Nothing he leaves stays.
TEST(boss10, shatters_at_the_last_rocket_and_the_key_sinks_to_928) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    jar_hall room(hard);
    room.until_fight();
    EXPECT_EQ(room.gherkin().boss_health, hard ? 7 : 4);
    // A rocket that comes late to him may strike again once he has got over the first.
    for (int volleys = 0; room.gherkin().boss_health > 1; ++volleys) {
      ASSERT_LT(volleys, 7);
      ASSERT_GE(room.volley(), 0);
      room.run_until([&] { return !room.gherkin().hurt; }, {}, 100);
      room.run(60);
    }
    room.run_until([&] { return room.w.exists<boss10_fish>(); }, {}, 1500);
    ASSERT_GT(room.count("boss10_fish"), 0);
    ASSERT_GE(room.volley(), 0);
    EXPECT_FALSE(room.w.exists<boss10>());
    EXPECT_EQ(room.count("boss10_fish"), 0);
    EXPECT_GE(room.count("boss4_shard"), 20);
    for (const boss_button& button : room.w.all<boss_button>()) EXPECT_TRUE(button.hide);
    auto& key = room.the<lock_key>();
    room.run(18);
    EXPECT_EQ(key.y, 928);
    EXPECT_GE(key.x + 16, jar_hall::left_wall + 56);
    EXPECT_LE(key.x + 16, jar_hall::right_wall - 56);
    int bobbing = room.run_until([&] { return key.y != 928; }, {}, 80);
    EXPECT_GE(bobbing, 21);  // from 39 frames after it was made
    room.run(400);
    EXPECT_EQ(room.count("boss4_shard"), 0);
    EXPECT_EQ(room.count("boss4_drop"), 0);
    EXPECT_EQ(room.count("fish_rocket"), 0);
  }
}

// A rocket that meets no stop, no boss and no hero leaves the room and is gone, rather than rising
// for ever.
TEST(boss10, a_rocket_that_meets_nothing_leaves_the_room) {
  jar_hall room;
  room.emerge();
  room.w.create<fish_rocket>({1150, 300}, 300);
  EXPECT_GE(room.run_until([&] { return !room.w.exists<fish_rocket>(); }, {}, 400), 80);
  EXPECT_EQ(room.count("explosion"), 0);
}

TEST(boss10, talks_once_after_his_landing_and_fights_at_once_on_a_retry_or_with_the_possum) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    jar_hall room(hard, /*heard_it_all=*/false);
    room.emerge();
    EXPECT_GE(room.run_until([&] { return globals(room.w).dialog_box_open; }), 41);
    EXPECT_GE(read_the_talk(room), 11);
    ASSERT_GE(room.run_until([&] { return room.gherkin().go; }, {}, 60), 0);
    EXPECT_TRUE(globals(room.w).boss_dialog_read[10]);
    ASSERT_GE(die_and_come_back<boss10>(room, hard ? 7 : 4), 0);
    EXPECT_GE(room.until_fight(), 0);
    EXPECT_FALSE(globals(room.w).dialog_box_open);
  }
  jar_hall possum(false, /*heard_it_all=*/false);
  globals(possum.w).possum_mode = true;
  EXPECT_GE(possum.until_fight(), 0);
  EXPECT_FALSE(possum.gherkin().dialog_complete);
}

// 3 October's stage played by keys: down the trench, the talk, button to button over the bridge
// once each volley has gone by, a death and a retry without the talk, the key from the pit, and
// down the shaft and between the reefs, past the urchins, to the child.
struct deep_descent : test_game {
  static constexpr point on_right_shelf{36 * 32, 21 * 32};
  // Where he stands to leap a gap: at the ends of the two shelves and of the bridge.
  static constexpr double right_shelf_end = 29 * 32 + 16;
  static constexpr double bridge_right_end = 26 * 32 - 16;
  static constexpr double bridge_left_end = 13 * 32 + 16;
  static constexpr double left_shelf_end = 11 * 32 - 16;
  static constexpr double left_button = 7 * 32 + 32;
  static constexpr double right_button = 32 * 32 + 32;

  explicit deep_descent(bool hard) {
    globals(w).hard_mode = hard;
    w.enter_room("Level276");
    emerge();
  }

  hero_body& hero() { return the<hero_body>(); }

  void walk_to(double middle) {
    walk_hero_to(*this, middle, 4);
    run_until([&] { return hero().on_ground; }, {}, 60);
  }

  void leap(key way) {
    run(12, {way, key::space});
    run_until([&] { return hero().on_ground; }, {way}, 120);
  }

  // Over both gaps to the other shelf's button.
  void cross(bool to_left) {
    if (to_left) {
      walk_to(right_shelf_end);
      leap(key::left);
      walk_to(bridge_left_end);
      leap(key::left);
      walk_to(left_button);
    } else {
      walk_to(left_shelf_end);
      leap(key::right);
      walk_to(bridge_right_end);
      leap(key::right);
      walk_to(right_button);
    }
  }

  // From button to button until he shatters, or has as much health left as that. The hero waits
  // on each button until the volley has gone up past the bridge. Gives the rounds, or -1.
  int fight(int down_to = 0) {
    for (int round = 0; round < 30; ++round) {
      if (!w.exists<boss10>() || the<boss10>().boss_health <= down_to) return round;
      if (hero().dead) return -1;
      run(150);
      cross(round % 2 == 0);
    }
    return -1;
  }
};

TEST(boss10, is_beaten_by_keys_in_either_mode_and_a_retry_skips_his_talk) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    deep_descent stage(hard);
    drop_hero_at(stage, deep_descent::on_right_shelf);
    ASSERT_GE(stage.run_until([&] { return globals(stage.w).dialog_box_open; }, {}, 120), 0);
    EXPECT_GE(read_the_talk(stage), 11);
    ASSERT_GE(stage.run_until([&] { return stage.the<boss10>().go; }, {}, 60), 0);
    stage.walk_to(deep_descent::right_button);
    ASSERT_GE(stage.fight(stage.the<boss10>().boss_health - 1), 0);

    ASSERT_GE(die_and_come_back<boss10>(stage, hard ? 7 : 4), 0);
    stage.emerge();
    drop_hero_at(stage, deep_descent::on_right_shelf);
    EXPECT_GE(stage.run_until([&] { return stage.the<boss10>().go; }, {}, 120), 0);
    EXPECT_FALSE(globals(stage.w).dialog_box_open);
    stage.walk_to(deep_descent::right_button);
    EXPECT_GT(stage.fight(), 0);
    ASSERT_FALSE(stage.w.exists<boss10>());
    EXPECT_FALSE(stage.hero().dead);

    // Into the pit for the key, out through the door it opens, and down to the child.
    ASSERT_GE(stage.run_until([&] { return stage.w.exists<lock_key>(); }, {}, 60), 0);
    stage.run(40);
    const double key_middle = stage.the<lock_key>().centre().x;
    const bool on_left = stage.hero().x < 500;
    stage.walk_to(on_left ? 11 * 32 + 20 : 29 * 32 - 20);
    stage.run_until([&] { return stage.hero().on_ground; }, {on_left ? key::right : key::left},
                    200);
    stage.walk_to(key_middle);
    EXPECT_GE(stage.run_until([&] { return !stage.w.exists<lock_key>(); }, {}, 60), 0);
    stage.run(60);
    EXPECT_GE(stage.run_until([&] { return stage.hero().y > 35 * 32; }, {key::left}, 300), 0);
    // Right to the gap at the far end of the upper reef, back left to the gap at the near end of
    // the lower one, and along the sea bed, over its spikes, to the child.
    EXPECT_GE(stage.run_until([&] { return stage.hero().y > 47 * 32; }, {key::right}, 600), 0);
    EXPECT_GE(stage.run_until([&] { return stage.hero().y > 57 * 32; }, {key::left}, 600), 0);
    stage.run_until([&] { return stage.hero().on_ground; }, {}, 300);
    stage.walk_to(11 * 32);
    stage.leap(key::right);
    EXPECT_GE(stage.run_until([&] { return globals(stage.w).stage_clear; }, {key::right}, 900), 0);
    EXPECT_FALSE(stage.hero().dead);
  }
}

}  // namespace
}  // namespace quorbel
