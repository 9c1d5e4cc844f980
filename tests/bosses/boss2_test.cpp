#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bosses/boss2.h"
#include "bosses/boss_button.h"
#include "bosses/boss_hall.h"
#include "bosses/by_keys.h"
#include "bosses/talk.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "hazards/cannon_ball.h"
#include "hazards/wall_cannon.h"
#include "mechanics/crates.h"
#include "mechanics/lock_key.h"
#include "stage/hero_body.h"
#include "support/sketch.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// His hall in small: the hero waits in a nook at the left, under a pillar, beside the button that
// fires the left wall's cannons. Three cannons in each wall, two tiles apart, cover every height of
// his hop, so a volley cannot miss him. He bounces between the markers at columns 8 and 22.
struct hall : boss_hall<boss2> {
  static constexpr double floor_y = 16 * 32;
  static constexpr double left_bound = 9 * 32;
  static constexpr double right_bound = 22 * 32;

  explicit hall(bool hard = false, bool heard_it_all = true) : boss_hall(2, hard, heard_it_all) {
    enter(
        "stage Castle\n"
        "mark B boss2\n"
        "mark < boss_boundary_left\n"
        "mark > boss_boundary_right\n"
        "mark a cannon_left boss_cannon=true boss_cannon_number=3 cannonball_speed=40\n"
        "mark b cannon_right boss_cannon=true boss_cannon_number=4 cannonball_speed=40\n"
        "mark z boss_button button_number=3 boss=2\n" +
        sketch(4, {"##############################", "#.....#.....................##",
                   "#.....#.....................##", "#.....#.....................##",
                   "#.....#.....................##", "#.....#a...................b##",
                   "#.....#.....................##", "#.....#a...................b##",
                   "#.....#.....................##", "#.....#a...................b##",
                   "#...........................##", "#S...z..<.....B.......>.....##",
                   "##############################", "##############################"}));
  }

  boss2& him() { return the_boss(); }

  // Every cannon of a wall fires; gives the frames until the volley hurts him, or -1.
  template <class Wall>
  int volley() {
    for (Wall& gun : w.all<Wall>()) gun.fire_cannon(w);
    return run_until([&] { return !w.exists<boss2>() || him().hurt; }, {}, 300);
  }

  // A volley from the left, and then from the right, until one has hurt him.
  bool strike() {
    for (int tries = 0; tries < 4; ++tries) {
      if ((tries % 2 == 0 ? volley<cannon_left>() : volley<cannon_right>()) >= 0) return true;
    }
    return false;
  }

  // A hit, and then his recovery or his end.
  int hit_once() {
    if (!strike()) return -1;
    return run_until([&] { return !w.exists<boss2>() || !him().hurt; }, {}, 300);
  }

  int presses_to_close() { return read_the_talk(*this); }
};

TEST(boss2, talks_once_and_on_a_retry_bounces_at_once) {
  for (const bool hard : {false, true}) {
    hall room(hard, /*heard_it_all=*/false);
    room.emerge();
    EXPECT_GT(room.run_until([&] { return globals(room.w).dialog_box_open; }), 41);
    EXPECT_GE(room.presses_to_close(), 5);
    EXPECT_GE(room.run_until([&] { return room.him().go; }), 0);
    EXPECT_TRUE(globals(room.w).boss_dialog_read[2]);
    ASSERT_GE(room.hit_once(), 0);
    EXPECT_EQ(room.him().boss_health, 3);

    room.the<hero_body>().kill_hero(room.w);
    room.run(200);
    ASSERT_EQ(room.him().boss_health, 4);
    EXPECT_GE(room.until_fight(), 0);
    EXPECT_FALSE(globals(room.w).dialog_box_open);
    EXPECT_GE(room.hit_once(), 0);
    EXPECT_EQ(room.him().boss_health, 3);
  }
}

// The first landing, at the fight's start, makes no sound; every later one thuds. Six frames on the
// ground, then a hop of 90 units up and his speed sideways; the left bound is met at his left edge,
// the right one 32 pixels ahead of his right edge, and a turn comes about 5 frames late.
TEST(boss2, bounces_between_its_bounds_and_thuds_before_every_hop_but_the_first) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    hall room(hard);
    room.forget_sounds();
    room.until_fight();
    boss2& him = room.him();
    const double speed = units(hard ? 18 : 12);
    EXPECT_EQ(him.walk_speed, speed);
    EXPECT_EQ(him.boundary_left, hall::left_bound);
    EXPECT_EQ(him.boundary_right, hall::right_bound);
    EXPECT_TRUE(him.on_ground);
    EXPECT_FALSE(room.heard("snd_big_thud"_sound));
    EXPECT_EQ(room.run_until([&] { return !him.on_ground; }), 6);
    EXPECT_NEAR(him.vspeed, -units(90) + acceleration(2), 1e-9);
    EXPECT_EQ(him.hspeed, -speed);

    ASSERT_GT(room.run_until([&] { return him.on_ground; }), 40);
    EXPECT_EQ(him.y, him.starting_y);
    EXPECT_TRUE(room.heard("snd_big_thud"_sound));

    double leftmost = him.bounds().left;
    double rightmost = him.bounds().right;
    double highest = him.y;
    for (int frame = 0; frame < 1200; ++frame) {
      room.run(1);
      leftmost = std::min(leftmost, double(him.bounds().left));
      rightmost = std::max(rightmost, double(him.bounds().right));
      highest = std::min(highest, him.y);
      ASSERT_LE(him.y, him.starting_y);
    }
    const double late = 5 * speed;
    EXPECT_LE(leftmost, hall::left_bound);
    EXPECT_GT(leftmost, hall::left_bound - late - speed);
    EXPECT_GE(rightmost + 32, hall::right_bound);
    EXPECT_LT(rightmost + 32, hall::right_bound + late + speed);
    EXPECT_NEAR(him.starting_y - highest, 205, 1);
  }
}

// The hop speed after n hits is 12 x 1.3^n units, or 18 x 1.3^n in hard mode. A ball bursts on
// him; he hangs where it met him for 24 frames and then drops straight down to bounce on.
TEST(boss2, a_ball_holds_it_in_the_air_and_each_makes_it_quicker) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    hall room(hard);
    room.until_fight();
    boss2& him = room.him();
    // The first volley comes from the button, the others straight from the guns.
    room.w.create<crate>({room.the<boss_button>().x + 16, 14 * 32}, 0);
    const int balls = room.run_until([&] { return room.w.count<cannon_ball>() > 0; }, {}, 60);
    ASSERT_GE(balls, 0);
    int flying = 0;
    ASSERT_GE(room.run_until(
                  [&] {
                    if (him.hurt) return true;
                    flying = room.w.count<cannon_ball>();
                    return false;
                  },
                  {}, 300),
              0);
    EXPECT_EQ(room.w.count<cannon_ball>(), flying - 1);
    for (int hit = 1; hit <= 3; ++hit) {
      SCOPED_TRACE(hit);
      if (hit > 1) {
        ASSERT_TRUE(room.strike());
      }
      EXPECT_NEAR(him.walk_speed, units(hard ? 18 : 12) * std::pow(1.3, hit), 1e-9);
      EXPECT_EQ(him.boss_health, 4 - hit);
      EXPECT_TRUE(room.heard("snd_boss_hurt"_sound));
      const point held = him.position();
      room.run(23);
      EXPECT_EQ(him.position(), held);
      EXPECT_TRUE(him.hurt);
      ASSERT_GE(room.run_until([&] { return him.on_ground; }, {}, 120), 0);
      EXPECT_EQ(him.x, held.x);
      EXPECT_FALSE(him.hurt);
      room.run(7);
      EXPECT_LT(him.vspeed, 0);
      room.forget_sounds();
    }
    EXPECT_NEAR(room.him().walk_speed, units(hard ? 39.546 : 26.364), 0.001);
  }
}

// Between a landing and its hop it stands on its floor line: a hit there holds it on the line, and
// 24 frames later it lands again where it stands and bounces on, rather than hopping while held,
// with gravity off, out of the hall for good.
TEST(boss2, a_hit_on_its_floor_line_keeps_it_there_and_then_it_bounces_on) {
  hall room;
  room.until_fight();
  boss2& him = room.him();
  room.run(50);
  ASSERT_GE(room.run_until([&] { return him.on_ground; }), 0);
  instance& spike = room.w.create("spikes", {him.x + 32, hall::floor_y - 32}, 0);
  room.run(1);
  room.w.remove(spike);
  ASSERT_TRUE(him.hurt);
  for (int frame = 0; frame < 23; ++frame) {
    room.run(1);
    ASSERT_EQ(him.y, him.starting_y);
    ASSERT_EQ(him.vspeed, 0);
  }
  EXPECT_GE(room.run_until([&] { return !him.hurt; }, {}, 30), 0);
  ASSERT_GE(room.run_until([&] { return him.vspeed < 0; }, {}, 30), 0);
  EXPECT_GE(room.run_until([&] { return him.on_ground; }, {}, 120), 40);
  EXPECT_EQ(him.y, him.starting_y);
}

// At the fourth hit every button sinks and the cannons draw back a tile into their walls; 12 frames
// on he spins, 36 frames on he drops, and on his floor line he is a spring that lets go of the key
// 18.6 frames later, rising four tiles.
TEST(boss2, the_fourth_ball_spins_it_down_into_a_spring_and_the_key) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    hall room(hard);
    room.until_fight();
    for (int hit = 0; hit < 3; ++hit) ASSERT_GE(room.hit_once(), 0) << hit;
    // The last comes high in a hop, and a tile after the left guns have fired, while they are
    // still to hand over to the right ones.
    boss2& him = room.him();
    ASSERT_GE(room.run_until([&] { return him.y < him.starting_y - 150; }, {}, 200), 0);
    const double left_gun = room.the<cannon_left>().x;
    const double right_gun = room.the<cannon_right>().x;
    for (cannon_left& gun : room.w.all<cannon_left>()) gun.fire_cannon(room.w);
    room.run(1);
    instance& spike = room.w.create("spikes", him.position() + point{32, 32}, 0);
    room.run(1);
    room.w.remove(spike);
    EXPECT_TRUE(him.dead);
    EXPECT_FALSE(him.deadly());
    const point held = him.position();
    room.run(11);
    EXPECT_NE(room.the<boss2>().sprite, "spr_boss2_dead_spin"_sprite);
    room.run(1);
    EXPECT_EQ(room.the<boss2>().sprite, "spr_boss2_dead_spin"_sprite);
    room.run(23);
    EXPECT_EQ(room.the<boss2>().position(), held);
    EXPECT_TRUE(room.the<boss_button>().hide);
    EXPECT_EQ(room.the<cannon_left>().x, left_gun - 32);
    EXPECT_EQ(room.the<cannon_right>().x, right_gun + 32);

    ASSERT_GE(room.run_until([&] { return !room.w.exists<boss2>(); }, {}, 120), 0);
    const boss2_dead& remains = room.the<boss2_dead>();
    EXPECT_EQ(remains.position(), (point{held.x, hall::floor_y - 96}));
    EXPECT_EQ(room.run_until([&] { return room.w.exists<lock_key>(); }), 19);  // 18.6 frames
    const lock_key& key = room.the<lock_key>();
    EXPECT_EQ(key.key_number, 0);
    const point made = key.position();
    EXPECT_NEAR(made.x, remains.x + 48 - 16, 1e-9);
    room.run(38);
    EXPECT_NEAR(key.y, made.y - 128, 0.5);
    // The left guns' turn to hand over, which was under way, never comes.
    EXPECT_EQ(room.the<cannon_left>().x, left_gun - 32);
    EXPECT_EQ(room.the<cannon_right>().x, right_gun + 32);
  }
}

TEST(boss2, a_killing_hit_on_its_floor_line_leaves_its_remains_at_once) {
  hall room;
  room.until_fight();
  boss2& him = room.him();
  him.boss_health = 1;
  room.run(50);
  ASSERT_GE(room.run_until([&] { return him.on_ground; }), 0);
  const double x = him.x;
  instance& spike = room.w.create("spikes", {x + 32, hall::floor_y - 32}, 0);
  room.run(1);
  room.w.remove(spike);
  room.run(1);
  EXPECT_FALSE(room.w.exists<boss2>());
  EXPECT_EQ(room.the<boss2_dead>().x, x);
}

// Its middle throws him at 72 units, and a touch holds him for every frame of a spring; its side
// stops him like a wall.
TEST(boss2_dead, throws_the_hero_from_its_middle_and_stops_him_at_its_side) {
  hall room;
  room.emerge();
  room.w.remove(room.the<boss2>());
  const boss2_dead& remains = room.w.create<boss2_dead>({10 * 32, hall::floor_y - 96}, 0);
  hero_body& hero = room.the<hero_body>();
  const double middle = remains.x + 48;

  ASSERT_GE(room.run_until([&] { return hero.x >= middle - 140; }, {key::right}), 0);
  room.run(60, {key::right});
  EXPECT_LT(hero.bounds().right, remains.bounds().left + 1);
  EXPECT_FALSE(remains.spring_under_way);

  hero.place({middle + 20, hall::floor_y - 120});
  hero.vspeed = 0;
  ASSERT_GE(room.run_until([&] { return remains.spring_under_way; }, {}, 60), 0);
  room.run(1);
  EXPECT_NEAR(hero.vspeed, -units(72) + acceleration(2), 0.3);
  EXPECT_TRUE(hero.springing);
  EXPECT_EQ(remains.sprite, "spr_boss2_dead_springing"_sprite);
  EXPECT_GE(room.run_until([&] { return !remains.spring_under_way; }, {}, 60), 38);
}

}  // namespace
}  // namespace quorbel

namespace quorbel {
namespace {

// 7 June's great hall, played by keys alone: the hero talks to Lord Bouncelot from a ledge of the
// keep's left tower, climbs onto the gallery over the hall, and runs from the gallery's left button
// to its right one and back until the cannons have beaten him. Then he drops to the hall floor,
// takes the key and goes through the gate to the child. A retry after a death skips the talk.
struct bouncelot_hall : test_game {
  static constexpr point tower_ledge{1951, 589};
  static constexpr double left_button = 66 * 32 + 16;
  static constexpr double right_button = 86 * 32 + 16;
  static constexpr double gallery_top = 11 * 32;

  explicit bouncelot_hall(bool hard) {
    globals(w).hard_mode = hard;
    w.enter_room("Level158");
    emerge();
  }

  hero_body& hero() { return the<hero_body>(); }

  void onto_ledge() { drop_hero_at(*this, tower_ledge); }

  // A hop first, off the ledge that would carry him back.
  void onto_gallery() {
    run(3, {key::space});
    drop_hero_at(*this, {left_button + 64, gallery_top - 40});
  }

  void walk_to(double middle) { walk_hero_to(*this, middle); }

  // From button to button until he is gone, or has as much health left as that. Gives the rounds
  // that it took, or -1.
  int fight(int down_to = 0) {
    return fight_between_buttons<boss2>(
        *this, left_button, right_button, [&](double at) { walk_to(at); }, 40, down_to);
  }
};

TEST(boss2, is_beaten_in_his_hall_by_keys_in_either_mode_and_a_retry_skips_his_talk) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    bouncelot_hall hall(hard);
    hall.onto_ledge();
    ASSERT_GE(hall.run_until([&] { return globals(hall.w).dialog_box_open; }, {}, 200), 0);
    read_the_talk(hall);
    boss2& him = hall.the<boss2>();
    ASSERT_GE(hall.run_until([&] { return him.go; }, {}, 60), 0);
    hall.onto_gallery();
    ASSERT_GE(hall.fight(him.boss_health - 1), 0);

    // Hard mode makes him quicker, not tougher.
    ASSERT_GE(die_and_come_back<boss2>(hall, 4), 0);
    hall.emerge();
    hall.onto_ledge();
    EXPECT_GE(hall.run_until([&] { return hall.the<boss2>().go; }, {}, 200), 0);
    EXPECT_FALSE(globals(hall.w).dialog_box_open);
    hall.onto_gallery();
    EXPECT_GT(hall.fight(), 0);
    ASSERT_GE(hall.run_until([&] { return !hall.w.exists<boss2>(); }, {}, 600), 0);
    hall.run(90);
    ASSERT_EQ(hall.count("lock_key"), 1);
    const double key_x = hall.the("lock_key").x;

    // Off the gallery's right end, back to the key, and on to the child.
    hall.walk_to(92 * 32);
    hall.run_until([&] { return hall.hero().on_ground && hall.hero().centre().y > 600; },
                   {key::right}, 120);
    // Onto his remains, which throw him up to the key.
    hall.walk_to(key_x + 96);
    hall.run(8, {key::left, key::space});
    for (int frame = 0; frame < 150 && hall.count("lock_key") == 1; ++frame) {
      const double off = hall.hero().centre().x - (key_x + 16);
      if (std::abs(off) < 4) {
        hall.run(1);
      } else {
        hall.run(1, {off > 0 ? key::left : key::right});
      }
    }
    EXPECT_EQ(hall.count("lock_key"), 0);
    for (int hop = 0; hop < 40 && !globals(hall.w).stage_clear; ++hop) {
      hall.run(20, {key::right, key::space});
      hall.run(10, {key::right});
    }
    EXPECT_TRUE(globals(hall.w).stage_clear);
    EXPECT_FALSE(hall.hero().dead);
  }
}

}  // namespace
}  // namespace quorbel
