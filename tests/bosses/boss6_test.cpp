#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "bosses/boss6.h"
#include "bosses/boss6_crane.h"
#include "bosses/boss_button.h"
#include "bosses/boss_hall.h"
#include "bosses/talk.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "mechanics/lock_key.h"
#include "stage/hero_body.h"
#include "support/sketch.h"
#include "support/test_game.h"

namespace quorbel {

// Frank's dock in small: a floor whose top lies at y 864 between walls 27 tiles apart, two
// buttons on it, and the crane over its middle. Frank starts on the right, facing left, and the
// hero watches from a nook behind the right-hand wall, on the dock's own level.
struct dock_room : boss_hall<boss6> {
  static constexpr double left_end = 32;    // the left marker's x and a tile
  static constexpr double right_end = 864;  // the right marker's x
  static constexpr double crane_y = 520;

  explicit dock_room(bool hard = false, bool heard_it_all = true)
      : boss_hall(6, hard, heard_it_all) {
    enter(
        "stage Port\n"
        "mark a boss_button button_number=10 boss=6\n"
        "mark b boss_button button_number=11 boss=6\n"
        "place boss_boundary_left 0 832\n"
        "place boss_boundary_right 864 832\n"
        "place boss6 600 768\n"
        "place boss6_crane 400 520\n" +
        sketch(20, {"#..........................#...#", "#..........................#...#",
                    "#..........................#...#", "#..........................#...#",
                    "#..........................#...#", "#..........................#...#",
                    "#...a.................b....#.S.#", "################################",
                    "################################"}));
  }

  boss6& frank() { return the_boss(); }
  boss6_crane& crane() { return the<boss6_crane>(); }
  boss6_barrel* barrel() { return w.get(crane().barrel); }

  // Waits until the crane carries a barrel and then moves it over Frank and lets it go, as the
  // buttons would. Gives whether it hurt him.
  bool drop_on_frank() {
    if (run_until([&] { return barrel() != nullptr && !crane().stopped; }, {}, 400) < 0) {
      return false;
    }
    const int health = frank().boss_health;
    crane().x = frank().x + frank().width() / 2 - crane().width() / 2;
    run(1);
    crane().release_crane_barrel(w);
    run_until([&] { return !w.exists<boss6>() || frank().hurt; }, {}, 60);
    return !w.exists<boss6>() || frank().boss_health < health;
  }
};

namespace {

TEST(boss6, talks_once_and_on_a_retry_fights_at_once) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    dock_room room(hard, /*heard_it_all=*/false);
    room.emerge();
    EXPECT_GT(room.run_until([&] { return globals(room.w).dialog_box_open; }), 41);
    EXPECT_EQ(read_the_talk(room), 6);
    EXPECT_GE(room.run_until([&] { return room.frank().go; }), 0);
    EXPECT_TRUE(globals(room.w).boss_dialog_read[6]);
    ASSERT_TRUE(room.drop_on_frank());

    room.the<hero_body>().kill_hero(room.w);
    room.run(200);
    ASSERT_EQ(room.frank().boss_health, hard ? 5 : 3);
    EXPECT_GE(room.until_fight(), 0);
    EXPECT_FALSE(globals(room.w).dialog_box_open);
    EXPECT_TRUE(room.drop_on_frank());
    EXPECT_EQ(room.frank().boss_health, hard ? 4 : 2);
  }
}

// He revs from the first frame of the fight, drives at the wall that he faces at the same speed in
// both modes, and bounces back off the end of the dock. Once the daze wears off he revs for the
// other end. The crane has its barrel 18 frames into the fight and sets off left 6 frames later.
TEST(boss6, revs_drives_to_the_end_and_turns_while_the_crane_loads_and_sets_off) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    dock_room room(hard);
    room.until_fight();
    boss6& him = room.frank();
    boss6_crane& crane = room.crane();
    EXPECT_TRUE(him.charging);
    EXPECT_EQ(him.sprite, "spr_boss6_left_charge"_sprite);
    EXPECT_TRUE(crane.stopped);
    ASSERT_NE(room.barrel(), nullptr);
    EXPECT_LT(room.barrel()->y, room.w.view.y);

    room.run(18);
    EXPECT_EQ(room.barrel()->y, dock_room::crane_y + boss6_crane::hook_drop);
    EXPECT_EQ(crane.hspeed, 0);
    room.run(6);
    EXPECT_LT(crane.hspeed, 0);
    EXPECT_EQ(crane.sprite, "spr_boss6_crane_closed"_sprite);
    EXPECT_EQ(room.barrel()->x, crane.x + crane.width() / 2 - boss6_crane::hook_inset);

    EXPECT_EQ(room.run_until([&] { return him.go_left; }), 60 - 24);
    EXPECT_DOUBLE_EQ(him.hspeed, -units(26));
    ASSERT_GT(room.run_until([&] { return him.stunned; }), 0);
    EXPECT_DOUBLE_EQ(him.x - him.hspeed, dock_room::left_end);
    EXPECT_GT(him.hspeed, 0);
    EXPECT_LT(him.vspeed, 0);
    EXPECT_EQ(him.sprite, "spr_boss6_idle"_sprite);
    EXPECT_EQ(him.boss_health, hard ? 5 : 3);

    EXPECT_GT(room.run_until([&] { return him.charging; }), 50);
    EXPECT_FALSE(him.face_left);
    EXPECT_EQ(him.y, him.starting_y);
    EXPECT_EQ(room.run_until([&] { return him.go_right; }), 60);
    ASSERT_GT(room.run_until([&] { return him.stunned; }), 0);
    EXPECT_DOUBLE_EQ(him.x - him.hspeed, dock_room::right_end - him.width());
  }
}

// The crane turns at its margins, and lets go only while it is on the move with a barrel: not
// while it loads, nor in the two seconds after a drop, when its hook is empty.
TEST(boss6, the_crane_drops_only_a_barrel_that_it_carries_and_reloads_two_seconds_later) {
  dock_room room;
  room.until_fight();
  boss6_crane& crane = room.crane();
  room.run(10);
  crane.release_crane_barrel(room.w);
  EXPECT_FALSE(room.barrel()->can_fall);

  room.run(20);
  crane.x = dock_room::left_end - 1;
  room.run(1);
  EXPECT_EQ(crane.x, dock_room::left_end + crane.hspeed);
  EXPECT_GT(crane.hspeed, 0);
  EXPECT_TRUE(crane.right);

  boss6_barrel* dropped = room.barrel();
  crane.release_crane_barrel(room.w);
  EXPECT_TRUE(dropped->can_fall);
  EXPECT_EQ(room.barrel(), nullptr);
  EXPECT_EQ(crane.sprite, "spr_boss6_crane_open"_sprite);
  room.run(1);
  EXPECT_EQ(crane.hspeed, 0);
  room.run(60);
  crane.release_crane_barrel(room.w);  // empty-handed
  EXPECT_EQ(room.count("boss6_barrel"), 0);
  room.run(59);
  EXPECT_EQ(room.count("boss6_barrel"), 1);
  EXPECT_TRUE(crane.stopped);
}

// Only a falling barrel goes off at a touch: it stops there white, and a tenth of a second later
// explodes. One that misses everything falls through the floor and goes off below y 900.
TEST(boss6, a_falling_barrel_explodes_where_it_meets_him_and_a_missed_one_below_the_floor) {
  dock_room room;
  room.until_fight();
  boss6& him = room.frank();
  room.run(30);
  boss6_barrel& hanging = *room.barrel();
  hanging.place({him.x + 30, him.y + 10});
  room.run(3);
  EXPECT_FALSE(hanging.flash_white);
  EXPECT_EQ(him.boss_health, 3);
  EXPECT_EQ(room.count("explosion"), 0);

  auto& falling = room.w.create<boss6_barrel>({him.x + 30, him.y - 70}, 0);
  falling.drop_barrel();
  ASSERT_GE(room.run_until([&] { return falling.flash_white; }, {}, 20), 0);
  const double stopped_at = falling.y;
  room.run(5);
  EXPECT_EQ(falling.y, stopped_at);
  EXPECT_EQ(room.count("explosion"), 0);
  room.run(1);
  EXPECT_EQ(room.count("explosion"), 1);
  EXPECT_EQ(room.count("boss6_barrel"), 1);  // the hanging one
  EXPECT_EQ(him.boss_health, 2);

  room.w.remove(him);
  auto& missed = room.w.create<boss6_barrel>({700, 600}, 0);
  missed.drop_barrel();
  room.run(1);
  EXPECT_NEAR(missed.vspeed, 2 * stepadjust * stepadjust, 1e-9);
  room.run(1);
  EXPECT_DOUBLE_EQ(missed.vspeed, units(48));
  ASSERT_GE(room.run_until([&] { return missed.flash_white; }, {}, 60), 0);
  EXPECT_GT(missed.y, boss6_barrel::deepest);
}

// A hit is a straight hop: he keeps his facing, and anything deadly that he meets in the next
// second does nothing. Then he revs at the same wall as before, and can be hurt again.
TEST(boss6, a_hit_hops_him_and_leaves_him_facing_the_same_way_for_a_second_unhurt) {
  dock_room room;
  room.until_fight();
  boss6& him = room.frank();
  room.run(20);
  instance& spikes = room.w.create("spikes", {him.x + 40, him.y + 64}, 0);
  ASSERT_GE(room.run_until([&] { return him.hurt; }, {}, 3), 0);
  room.w.remove(spikes);
  EXPECT_EQ(him.hspeed, 0);
  EXPECT_LT(him.vspeed, 0);
  EXPECT_TRUE(him.face_left);
  EXPECT_EQ(him.sprite, "spr_boss6_hurt"_sprite);
  EXPECT_FALSE(him.charging);

  room.run(40);
  instance& more = room.w.create("spikes", {him.x + 40, him.y + 64}, 0);
  room.run(15);
  EXPECT_EQ(him.boss_health, 2);
  EXPECT_TRUE(him.hurt);
  room.w.remove(more);
  ASSERT_GE(room.run_until([&] { return him.charging; }, {}, 10), 0);
  EXPECT_TRUE(him.face_left);
  EXPECT_EQ(him.sprite, "spr_boss6_left_charge"_sprite);
  EXPECT_EQ(him.y, him.starting_y);
  EXPECT_GE(room.run_until([&] { return him.go_left; }, {}, 61), 59);

  instance& again = room.w.create("spikes", {him.x + 40, him.y + 64}, 0);
  EXPECT_GE(room.run_until([&] { return him.boss_health == 1; }, {}, 3), 0);
  room.w.remove(again);
}

// The last barrel: the crane flies off up out of the view with its next barrel, the buttons sink,
// and a second later what is left of him bursts into ten pieces that fly, bounce and are gone, and
// into the key, measured down from his top by his width.
TEST(boss6, goes_down_in_three_barrels_or_five_and_bursts_into_pieces_and_the_key) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    dock_room room(hard);
    room.until_fight();
    for (int hit = 0; hit < (hard ? 5 : 3); ++hit) ASSERT_TRUE(room.drop_on_frank()) << hit;
    EXPECT_FALSE(room.w.exists<boss6>());
    ASSERT_EQ(room.count("boss6_dead"), 1);
    const instance& corpse = room.the("boss6_dead");
    const point key_at{corpse.x + corpse.width() / 2 - 16, corpse.y + corpse.width() / 2 - 16};
    for (const boss_button& button : room.w.all<boss_button>()) EXPECT_TRUE(button.hide);
    EXPECT_TRUE(room.crane().stop);
    const double crane_from = room.crane().y;
    room.crane().release_crane_barrel(room.w);
    room.crane().load_crane_barrel(room.w);

    room.run(58);
    EXPECT_EQ(room.w.count<lock_key>(), 0);
    EXPECT_LT(room.crane().y, crane_from - 400);
    room.run(2);
    ASSERT_EQ(room.w.count<lock_key>(), 1);
    EXPECT_EQ(room.w.first<lock_key>()->position(), key_at);
    EXPECT_EQ(room.count("boss6_dead"), 0);
    EXPECT_EQ(room.count("boss6_crane"), 0);
    EXPECT_EQ(room.count("boss6_barrel"), 0);
    EXPECT_EQ(room.count("boss6_gibs"), 10);
    room.run(2);
    double highest = 1e9;
    for (const instance& gib : room.w.all<boss6_gibs>()) highest = std::min(highest, gib.y);
    EXPECT_LT(highest, key_at.y);  // flung up
    room.run(400);
    EXPECT_EQ(room.count("boss6_gibs"), 0);
  }
}

// The dry dock of 6 July in hard mode, played by its own buttons: the hero waits on the gantry and
// steps onto the next button whenever the crane is over Frank as he stands. Five barrels beat him,
// and his key opens the lighthouse door.
TEST(boss6, in_his_own_dock_in_hard_mode_the_buttons_beat_him_in_five_and_his_key_opens_the_door) {
  test_game game;
  globals(game.w).hard_mode = true;
  globals(game.w).boss_dialog_read[6] = true;
  game.w.enter_room("Level187");
  game.emerge();
  auto& hero = game.the<hero_body>();
  hero.place({63 * 32, 24 * 32});
  hero.halt();
  ASSERT_GE(game.run_until([&] { return game.the<boss6>().go; }, {}, 200), 0);

  const std::array<point, 2> buttons{point{67 * 32, 16 * 32}, point{89 * 32, 16 * 32}};
  int presses = 0;
  int hits = 0;
  for (int tries = 0; tries < 12 && game.w.exists<boss6>(); ++tries) {
    boss6& frank = game.the<boss6>();
    boss6_crane& crane = game.the<boss6_crane>();
    const int over = game.run_until(
        [&] {
          const double apart = crane.x + crane.width() / 2 - (frank.x + frank.width() / 2);
          return game.w.get(crane.barrel) != nullptr && !crane.stopped && frank.on_ground &&
                 !frank.go_left && !frank.go_right && !frank.hurt && std::abs(apart) < 24;
        },
        {}, 1500);
    ASSERT_GE(over, 0) << "the crane never came over him";
    const int health = frank.boss_health;
    hero.place(buttons[presses++ % 2]);
    hero.halt();
    game.run_until([&] { return !game.w.exists<boss6>() || frank.boss_health < health; }, {}, 40);
    if (!game.w.exists<boss6>() || frank.boss_health < health) ++hits;
  }
  EXPECT_EQ(hits, 5);
  EXPECT_FALSE(game.w.exists<boss6>());
  ASSERT_GE(game.run_until([&] { return game.w.count<lock_key>() == 1; }, {}, 90), 0);
  const lock_key& key = *game.w.first<lock_key>();
  EXPECT_EQ(game.count("locked_block"), 2);
  hero.place({key.x + 16, key.y});
  hero.halt();
  EXPECT_GE(game.run_until([&] { return game.count("locked_block") == 0; }, {}, 120), 0);
}

}  // namespace
}  // namespace quorbel
