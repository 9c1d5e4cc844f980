#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "bosses/boss5.h"
#include "bosses/boss_button.h"
#include "bosses/boss_hall.h"
#include "bosses/boss_spikes.h"
#include "bosses/talk.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "mechanics/lock_key.h"
#include "stage/hero_body.h"
#include "support/sketch.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// Rocky Road's bowl in small: a floor whose top lies at y 864, twenty tiles between walls that
// hide spikes, and a ledge over the lane at the left, from which the hero watches. The boss starts
// against the right-hand wall.
struct rocky_room : boss_hall<boss5> {
  static constexpr double left_wall = 4 * 32;  // the faces of the walls
  static constexpr double right_wall = 24 * 32;

  explicit rocky_room(bool hard = false, bool heard_it_all = true)
      : boss_hall(5, hard, heard_it_all) {
    enter(
        "stage Snow\n"
        "mark a boss_button button_number=10 boss=5\n"
        "place boss_boundary_left 96 800\n"
        "place boss_boundary_right 768 800\n"
        "place boss5 656 778\n"
        "place boss5_spike_left 32 764 button_number=10\n"
        "place boss5_spike_right 768 764 button_number=11\n" +
        sketch(20, {"#..........................#", "#..........................#",
                    "#...S.a....................#", "#########...............####",
                    "####....................####", "####....................####",
                    "####....................####", "############################",
                    "############################"}));
  }

  boss5& rocky() { return the_boss(); }

  // Sets out the spikes of the wall that he winds up toward, in time for his arrival, and waits
  // until he has met them or the wall. Gives whether it hurt him.
  bool charge_into_spikes() {
    if (run_until([&] { return rocky().charging; }, {}, 400) < 0) return false;
    const bool left = rocky().face_left;
    const int health = rocky().boss_health;
    run(25);
    if (left) {
      the<boss5_spike_left>().trigger_boss_spikes(w);
    } else {
      the<boss5_spike_right>().trigger_boss_spikes(w);
    }
    run_until([&] { return !w.exists<boss5>() || rocky().stunned; }, {}, 200);
    return !w.exists<boss5>() || rocky().boss_health < health;
  }
};

TEST(boss5, talks_once_and_on_a_retry_charges_at_once) {
  for (const bool hard : {false, true}) {
    rocky_room room(hard, /*heard_it_all=*/false);
    room.emerge();
    EXPECT_GT(room.run_until([&] { return globals(room.w).dialog_box_open; }), 41);
    const int pages = read_the_talk(room);
    EXPECT_GE(pages, 8);
    EXPECT_GE(room.run_until([&] { return room.rocky().go; }), 0);
    EXPECT_TRUE(globals(room.w).boss_dialog_read[5]);
    ASSERT_TRUE(room.charge_into_spikes());

    room.the<hero_body>().kill_hero(room.w);
    room.run(200);
    ASSERT_EQ(room.rocky().boss_health, hard ? 5 : 3);
    EXPECT_GE(room.until_fight(), 0);
    EXPECT_FALSE(globals(room.w).dialog_box_open);
    EXPECT_TRUE(room.charge_into_spikes());
    EXPECT_EQ(room.rocky().boss_health, hard ? 4 : 2);
  }
}

// Without spikes the wall only dazes him: he stops at the arena's end, bounces back off it, and a
// second later faces the other way, winds up toward it for a second and charges, at the same
// speed in both modes.
TEST(boss5, charges_from_wall_to_wall_and_the_walls_alone_do_him_no_harm) {
  for (const bool hard : {false, true}) {
    rocky_room room(hard);
    room.until_fight();
    boss5& him = room.rocky();
    EXPECT_TRUE(him.charging);
    EXPECT_NEAR(room.run_until([&] { return him.go_left; }), 60, 1);
    EXPECT_DOUBLE_EQ(him.hspeed, -units(50));

    ASSERT_GT(room.run_until([&] { return him.stunned; }), 0);
    EXPECT_DOUBLE_EQ(him.x - him.hspeed, rocky_room::left_wall);  // and then knocked back
    EXPECT_FALSE(him.go_left);
    EXPECT_GT(him.hspeed, 0);
    EXPECT_LT(him.vspeed, 0);
    EXPECT_EQ(him.boss_health, hard ? 5 : 3);
    EXPECT_TRUE(him.face_left);  // still dazed

    EXPECT_GT(room.run_until([&] { return him.charging; }), 50);
    EXPECT_FALSE(him.face_left);
    EXPECT_EQ(him.y, him.starting_y);
    EXPECT_NEAR(room.run_until([&] { return him.go_right; }), 60, 1);
    EXPECT_DOUBLE_EQ(him.hspeed, units(50));
    ASSERT_GT(room.run_until([&] { return him.stunned; }), 0);
    EXPECT_DOUBLE_EQ(him.x - him.hspeed, rocky_room::right_wall - him.width());
  }
}

// A hit knocks him back from the spikes and leaves him hurt for two seconds, in which nothing that
// kills can touch him again.
TEST(boss5, is_knocked_back_by_the_spikes_and_feels_nothing_more_for_two_seconds) {
  rocky_room room;
  room.until_fight();
  boss5& him = room.rocky();
  ASSERT_TRUE(room.charge_into_spikes());
  EXPECT_TRUE(him.hurt);
  EXPECT_GT(him.hspeed, 0);
  EXPECT_GT(him.x, rocky_room::left_wall);
  EXPECT_EQ(him.boss_health, 2);

  room.run(30);
  instance& spikes = room.w.create("spikes", {him.x + 40, him.y + 54}, 0);
  room.run(60);
  EXPECT_EQ(him.boss_health, 2);
  EXPECT_TRUE(him.hurt);
  room.run(40);
  EXPECT_EQ(him.boss_health, 1);  // the hurt has worn off
  room.w.remove(spikes);
}

// A hit while he winds up does not stop the dash: it comes on time, while he flies. The landing
// ends it, so that he winds up again once he has shaken off the daze.
TEST(boss5, a_dash_that_starts_in_the_air_ends_at_the_landing) {
  rocky_room room;
  room.until_fight();
  boss5& him = room.rocky();
  ASSERT_TRUE(him.charging);
  room.run(50);
  instance& spikes = room.w.create("spikes", {him.x + 20, him.y + 54}, 0);
  ASSERT_GE(room.run_until([&] { return him.hurt; }, {}, 5), 0);
  room.w.remove(spikes);
  EXPECT_LT(him.vspeed, 0);
  ASSERT_GE(room.run_until([&] { return him.go_left || him.go_right; }, {}, 20), 0);
  EXPECT_FALSE(him.on_ground);

  ASSERT_GE(room.run_until([&] { return him.on_ground; }, {}, 60), 0);
  EXPECT_FALSE(him.go_left || him.go_right);
  EXPECT_EQ(him.hspeed, 0);
  EXPECT_GE(room.run_until([&] { return him.charging; }, {}, 120), 0);
  EXPECT_GE(room.run_until([&] { return him.go_left || him.go_right; }, {}, 61), 0);
  EXPECT_NE(him.hspeed, 0);
}

// His last hit flings him away from the spikes that dealt it; he comes down on the floor line at y
// 778, and a mushroom grows up through him where the other bosses leave a key.
TEST(boss5, goes_down_in_three_hits_or_five_and_grows_the_mushroom_out_of_the_bowl) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    rocky_room room(hard);
    room.until_fight();
    for (int hit = 0; hit < (hard ? 5 : 3); ++hit) ASSERT_TRUE(room.charge_into_spikes()) << hit;
    EXPECT_FALSE(room.w.exists<boss5>());
    ASSERT_EQ(room.count("boss5_dead_spin"), 1);
    EXPECT_GT(room.the("boss5_dead_spin").hspeed, 0);  // the last spikes were the left wall's
    for (const boss_button& button : room.w.all<boss_button>()) EXPECT_TRUE(button.hide);

    ASSERT_GE(room.run_until([&] { return room.count("boss5_dead") == 1; }, {}, 120), 0);
    const instance& corpse = room.the("boss5_dead");
    EXPECT_EQ(corpse.y, 778);
    EXPECT_GT(corpse.x, rocky_room::left_wall + 200);
    EXPECT_EQ(room.count("boss5_dead_spin"), 0);

    EXPECT_GE(room.run_until([&] { return room.count("grow_shroom") == 1; }, {}, 20), 18);
    const instance& sprout = room.the("grow_shroom");
    EXPECT_EQ(sprout.x, corpse.x + 2 + (corpse.width() - 2) / 2 - 64);
    const double start = corpse.y + corpse.height() / 2 + 10;
    EXPECT_LE(sprout.y, start);
    room.run(62);
    EXPECT_EQ(sprout.y, start - 96);
    EXPECT_EQ(corpse.sprite, "spr_boss5_dead_done"_sprite);

    ASSERT_GE(room.run_until([&] { return room.count("tall_mushroom") == 1; }, {}, 200), 0);
    EXPECT_EQ(room.count("grow_shroom"), 0);
    EXPECT_EQ(room.w.count<lock_key>(), 0);
    const instance& mushroom = room.the("tall_mushroom");
    EXPECT_NEAR(mushroom.y + mushroom.height(), 864, 1);  // its stem on the floor
  }
}

TEST(boss5, flung_from_the_right_hand_spikes_he_lands_to_their_left) {
  rocky_room room;
  room.until_fight();
  ASSERT_TRUE(room.charge_into_spikes());
  room.rocky().boss_health = 1;
  ASSERT_TRUE(room.charge_into_spikes());
  ASSERT_EQ(room.count("boss5_dead_spin"), 1);
  EXPECT_LT(room.the("boss5_dead_spin").hspeed, 0);
  ASSERT_GE(room.run_until([&] { return room.count("boss5_dead") == 1; }, {}, 120), 0);
  EXPECT_EQ(room.the("boss5_dead").y, 778);
  EXPECT_LT(room.the("boss5_dead").x, rocky_room::right_wall - 300);
}

}  // namespace
}  // namespace quorbel

namespace quorbel {
namespace {

// 28 November's bowl, worked as a player works it: he steps onto the button of the wall that
// Rocky Road winds up toward and back off it, three times or five, and the mushroom that grows
// out of what is left throws him up onto the rock over the right-hand ledge. It grows between the
// ledges whichever wall dealt the last hit: a player who lets the first charge go by ends on the
// right-hand one.
TEST(boss5, in_his_bowl_the_buttons_beat_him_and_his_mushroom_reaches_the_rock) {
  constexpr point on_left_button{2816, 717};
  constexpr point left_ledge{2704, 717};
  constexpr point on_right_button{3104, 717};
  constexpr point right_ledge{3312, 717};
  constexpr double rock_top = 17 * 32;
  for (const auto& [hard, lets_one_go] : {std::pair{false, false}, {true, false}, {false, true}}) {
    SCOPED_TRACE(testing::Message() << hard << lets_one_go);
    test_game room;
    globals(room.w).hard_mode = hard;
    globals(room.w).boss_dialog_read[5] = true;
    room.w.enter_room("Level332");
    room.emerge();
    hero_body& hero = room.the<hero_body>();
    hero.place(left_ledge);
    boss5& him = room.the<boss5>();
    ASSERT_GE(room.run_until([&] { return him.go; }, {}, 120), 0);
    if (lets_one_go) {
      ASSERT_GE(room.run_until([&] { return him.stunned; }, {}, 400), 0);
      room.run_until([&] { return !him.stunned; }, {}, 100);
    }

    for (int hit = 0; hit < (hard ? 5 : 3); ++hit) {
      SCOPED_TRACE(hit);
      ASSERT_GE(room.run_until([&] { return him.charging; }, {}, 400), 0);
      const bool left = him.face_left;
      const int health = him.boss_health;
      room.run(25);
      hero.place(left ? on_left_button : on_right_button);
      room.run(4);
      hero.place(left ? left_ledge : right_ledge);
      ASSERT_GE(room.run_until([&] { return !room.w.exists<boss5>() || him.stunned; }, {}, 200), 0);
      if (hit + 1 < (hard ? 5 : 3)) {
        ASSERT_EQ(him.boss_health, health - 1);
      }
    }
    EXPECT_FALSE(room.w.exists<boss5>());
    EXPECT_FALSE(hero.dead);

    ASSERT_GE(room.run_until([&] { return room.count("tall_mushroom") == 1; }, {}, 400), 0);
    const instance& mushroom = room.the("tall_mushroom");
    // Whoever it throws up from its middle clears the rock over either ledge.
    EXPECT_GT(mushroom.x + 64 - 14, 89 * 32);
    EXPECT_LT(mushroom.x + 64 + 14, 98 * 32);
    hero.place({mushroom.x + 64, mushroom.y - 30});
    hero.vspeed = 0;
    double highest = hero.y;
    for (int frame = 0; frame < 90; ++frame) {
      room.run(1);
      highest = std::min(highest, hero.y);
    }
    EXPECT_LT(highest + 18, rock_top - 32);
  }
}

}  // namespace
}  // namespace quorbel
