#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bosses/boss9.h"
#include "bosses/boss_button.h"
#include "bosses/boss_hall.h"
#include "bosses/by_keys.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "hazards/boulder.h"
#include "hazards/boulder_markers.h"
#include "mechanics/crates.h"
#include "mechanics/lock_key.h"
#include "stage/hero_body.h"
#include "support/sketch.h"
#include "support/test_game.h"
#include "talk.h"

namespace quorbel {
namespace {

// Gobblestone's hall in small: his floor's top at y 864, his turn markers at x 384 (it turns him
// right) and 736 (left), a drain for the boulders at x 928. The hero waits at the left in a nook
// with the arena's two buttons; each drops a boulder from the hole over the floor beside the nook,
// which rolls right through the idol and into the drain.
struct idol_room : boss_hall<boss9> {
  static constexpr double floor_y = 27 * 32;
  static constexpr double left_turn = 12 * 32;
  static constexpr double drain_x = 29 * 32;

  explicit idol_room(bool hard = false, bool heard_it_all = true)
      : boss_hall(9, hard, heard_it_all) {
    enter(
        "stage Temple alt\n"
        "mark B boss9\n"
        "mark R boss9_turn_right high=8\n"
        "mark L boss9_turn_left high=8\n"
        "mark G boulder_generator on_trigger=true ground_go_right=true\n"
        "mark k boulder_kill\n"
        "mark a boss_button button_number=1 boss=9\n"
        "mark b boss_button button_number=2 boss=9\n" +
        sketch(
            17,
            {"########################################", "#......................................#",
             "#.......G..............................#", "#...........R..........L...............#",
             "#......................................#", "#......#...............................#",
             "#......#...............................#", "#......#...............................#",
             "#......#...............................#", "#S.a.b.#.................B...k.........#",
             "########################################",
             "########################################"}));
  }

  boss9& idol() { return the_boss(); }

  // A boulder rolling right, just short of him. Gives it.
  boulder& roll_at_him() {
    boulder& stone = w.create<boulder>({idol().x - 70, floor_y - 64}, 0);
    stone.ground_go_right = true;
    stone.ground_speed = 25;
    return stone;
  }

  // A crate on the button until it goes down.
  void press(int number) {
    for (boss_button& button : w.all<boss_button>()) {
      if (button.button_number != number || button.hide) continue;
      crate& weight = w.create<crate>({button.x + 16, button.y - 40}, 0);
      run_until([&] { return button.hide; }, {}, 120);
      w.remove(weight);
    }
  }
};

// The fight starts with a landing on the spot, without a sound or a puff, and his first move comes
// 42 frames later.
TEST(boss9, lands_quietly_as_his_fight_starts_and_moves_42_frames_later) {
  idol_room room;
  room.emerge();
  boss9& him = room.idol();
  const int puffs = room.count("puff");
  room.forget_sounds();
  room.run_until([&] { return him.go; });
  room.run(1);
  EXPECT_TRUE(him.on_ground);
  EXPECT_FALSE(him.no_thud);
  EXPECT_FALSE(room.heard("snd_big_thud"_sound));
  EXPECT_EQ(room.count("puff"), puffs);
  EXPECT_EQ(him.sprite, "spr_boss9_left"_sprite);
  room.run(40);
  EXPECT_EQ(him.sprite, "spr_boss9_left"_sprite);
  room.run(1);
  EXPECT_TRUE(him.sprite == "spr_boss9_left_jump"_sprite ||
              him.sprite == "spr_boss9_left_shoot"_sprite);
}

// Six frames of crouch, then about 63 in the air and 260 pixels along, and a landing that thuds,
// shakes and throws three puffs.
TEST(boss9, hops_about_260_pixels_toward_his_facing_and_lands_with_a_thud) {
  idol_room room;
  room.until_fight();
  boss9& him = room.idol();
  room.run(2);
  him.boss9_hop(room.w);
  EXPECT_EQ(him.sprite, "spr_boss9_left_jump"_sprite);
  const double from = him.x;
  EXPECT_EQ(room.run_until([&] { return !him.on_ground; }), 7);
  room.forget_sounds();
  const int puffs = room.count("puff");
  double top = him.y;
  const int flight = room.run_until([&] {
    top = std::min(top, him.y);
    return him.on_ground;
  });
  EXPECT_NEAR(flight, 61, 3);
  EXPECT_NEAR(from - him.x, 255, 10);
  EXPECT_NEAR(him.starting_y - top, 200, 6);
  EXPECT_EQ(him.y, him.starting_y);
  EXPECT_TRUE(room.heard("snd_big_thud"_sound));
  EXPECT_EQ(room.count("puff"), puffs + 3);
  EXPECT_EQ(him.sprite, "spr_boss9_left_land"_sprite);
  room.run_until([&] { return him.sprite != "spr_boss9_left_land"_sprite; }, {}, 30);
  EXPECT_EQ(him.sprite, "spr_boss9_left"_sprite);

  // A hop asked for in the air comes to nothing: he stands when he next lands.
  room.run_until([&] { return !him.on_ground; }, {}, 80);
  him.boss9_hop(room.w);
  room.run_until([&] { return him.on_ground; }, {}, 80);
  room.run(20);
  EXPECT_TRUE(him.on_ground);
}

// A marker met in mid-hop turns him and drops him straight down; he lands on his floor and slides
// onto the marker's middle. One that he meets facing its way does nothing.
TEST(boss9, turns_at_a_marker_drops_straight_down_and_settles_on_its_middle) {
  idol_room room;
  room.until_fight();
  boss9& him = room.idol();
  room.run(2);
  him.x = idol_room::left_turn + 120;
  him.boss9_hop(room.w);
  ASSERT_GE(room.run_until([&] { return !him.face_left; }, {}, 80), 0);
  EXPECT_EQ(him.hspeed, 0);
  EXPECT_EQ(him.sprite, "spr_boss9_turn"_sprite);
  EXPECT_TRUE(him.adjust_position);
  const double dropped_at = him.x;
  room.run(12);
  EXPECT_EQ(him.sprite, "spr_boss9_right"_sprite);
  room.run_until([&] { return him.on_ground; }, {}, 80);
  EXPECT_EQ(him.x, dropped_at);
  room.run(18);
  const double middle = idol_room::left_turn + 16 - him.width() / 2;
  EXPECT_DOUBLE_EQ(him.x, middle);
  EXPECT_FALSE(him.adjust_position);

  him.boss9_hop(room.w);  // off the marker that turned him, facing its way
  room.run(10);
  EXPECT_FALSE(him.face_left);
  EXPECT_GT(him.hspeed, 0);
}

// Two drumsticks, 6 frames after the throw starts, one to each side; each splats where it comes
// down, and kills the hero on the way. 90 frames after them he always hops, whatever came between.
TEST(boss9, throws_two_drumsticks_and_hops_90_frames_after_them) {
  idol_room room;
  room.until_fight();
  boss9& him = room.idol();
  room.run(2);
  him.boss9_throw(room.w);
  EXPECT_TRUE(him.shoot);
  EXPECT_EQ(him.sprite, "spr_boss9_left_shoot"_sprite);
  room.forget_sounds();
  EXPECT_EQ(room.run_until([&] { return room.count("big_chicken_leg") == 2; }, {}, 10), 6);
  EXPECT_TRUE(room.heard("snd_shoot_sausage"_sound));
  std::vector<big_chicken_leg*> legs;
  for (big_chicken_leg& leg : room.w.all<big_chicken_leg>()) legs.push_back(&leg);
  // Their first frame is behind them: made with the throw's speeds, they flew at their own.
  const double middle = him.x + him.width() / 2;
  const double rise = -units(80) + acceleration(2);
  EXPECT_DOUBLE_EQ(legs[0]->x, middle - 56 - units(8));
  EXPECT_DOUBLE_EQ(legs[1]->x, middle - 12 + units(8));
  EXPECT_DOUBLE_EQ(legs[1]->y, him.y + 24 + rise);
  EXPECT_EQ(legs[0]->sprite, "spr_big_chicken_leg_left"_sprite);
  EXPECT_DOUBLE_EQ(legs[1]->vspeed, rise);

  him.boss9_throw(room.w);  // a second throw, and a hop, while the first is under way
  him.boss9_hop(room.w);
  EXPECT_EQ(room.run_until([&] { return room.count("big_chicken_leg") == 0; }, {}, 120) > 0, true);
  EXPECT_TRUE(room.heard("snd_splat"_sound));
  EXPECT_TRUE(him.on_ground);
  EXPECT_EQ(room.count("big_chicken_leg"), 0);
  const int hop = room.run_until([&] { return !him.shoot; }, {}, 120);
  EXPECT_GT(hop, 0);
  EXPECT_EQ(him.sprite, "spr_boss9_left_jump"_sprite);

  // One that comes down on the hero kills him.
  hero_body& hero = room.the<hero_body>();
  hero.place({4 * 32, hero.y});
  auto& falling = room.w.create<big_chicken_leg>({hero.x - 22, hero.y - 80}, 0);
  falling.sprite = "spr_big_chicken_leg_right"_sprite;
  falling.vspeed = units(20);
  EXPECT_GE(room.run_until([&] { return hero.dead; }, {}, 30), 0);
}

// A drumstick on its way up passes floors, but meets a wall at its side at once.
TEST(boss9, a_rising_drumstick_bursts_on_a_wall_at_its_side_only) {
  idol_room room;
  room.emerge();
  auto& rising = room.w.create<big_chicken_leg>({7 * 32 - 38, 23 * 32}, 0);
  rising.sprite = "spr_big_chicken_leg_right"_sprite;
  rising.hspeed = units(12);
  rising.vspeed = -units(80);
  room.run(2);
  EXPECT_FALSE(room.w.exists<big_chicken_leg>());

  auto& under = room.w.create<big_chicken_leg>({20 * 32, idol_room::floor_y - 23}, 0);
  under.sprite = "spr_big_chicken_leg_right"_sprite;
  under.hspeed = units(12);
  under.vspeed = -units(80);
  room.run(1);
  EXPECT_TRUE(room.w.exists<big_chicken_leg>());
}

// A boulder costs him one health: a flash, a shake, five possums and a yelp, but no thud or rumble.
// Others do nothing until he lands; one that still touches him then hits him again. The boulders
// roll on.
TEST(boss9, is_hurt_by_a_boulder_once_a_landing) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    idol_room room(hard);
    room.until_fight();
    boss9& him = room.idol();
    EXPECT_EQ(him.boss_health, hard ? 6 : 4);
    room.run(2);
    boulder& stone = room.roll_at_him();
    const auto first_stone = handle(stone);
    room.forget_sounds();
    ASSERT_GE(room.run_until([&] { return him.hurt; }, {}, 60), 0);
    EXPECT_EQ(him.boss_health, hard ? 5 : 3);
    EXPECT_TRUE(him.flash_white);
    EXPECT_TRUE(room.heard("snd_boss_hurt"_sound));
    EXPECT_FALSE(room.heard("snd_big_thud"_sound));
    EXPECT_EQ(room.count("boulder_possums"), 5);
    EXPECT_EQ(him.sprite, "spr_boss9_left_hurt"_sprite);
    EXPECT_NEAR(stone.hspeed, units(25), 1e-9);
    room.run(5);
    EXPECT_EQ(him.boss_health, hard ? 5 : 3);  // the same stone, still on him
    room.run(7);
    EXPECT_FALSE(him.flash_white);

    // 24 frames after the hit he moves; a hop takes him off the floor and his landing ends it.
    room.run_until([&] { return !him.on_ground || him.shoot; }, {}, 40);
    if (instance* left = room.w.get(first_stone)) room.w.remove(*left);  // unless it has burst
    if (him.shoot) room.run_until([&] { return !him.on_ground; }, {}, 120);
    boulder& second = room.roll_at_him();
    second.ground_speed = 0;
    auto under_him = [&] {
      second.x = him.x + him.width() / 2;
      second.hspeed = 0;
    };
    under_him();
    room.run(3);
    EXPECT_EQ(him.boss_health, hard ? 5 : 3);
    ASSERT_GE(room.run_until(
                  [&] {
                    under_him();
                    return him.on_ground;
                  },
                  {}, 120),
              0);
    room.run(1);
    EXPECT_EQ(him.boss_health, hard ? 4 : 2);
  }
}

// Either button drops a boulder, which rolls through him. Four hits, or six in hard mode, and he is
// rubble: it drifts to the drain, drops in, and the key comes out and rises to y 832, where it
// waits without bobbing. The buttons sink for good.
TEST(boss9, falls_to_boulders_from_the_buttons_and_his_rubble_leaves_the_key_at_the_drain) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    idol_room room(hard);
    std::vector<double> placed;
    for (const boss_button& button : room.w.all<boss_button>()) placed.push_back(button.y);
    room.until_fight();
    boss9& him = room.idol();
    int group = 1;
    for (int round = 0; round < 30 && room.w.exists<boss9>(); ++round) {
      room.run_until([&] { return !room.w.exists<boss9>() || !him.hurt; }, {}, 200);
      if (!room.w.exists<boss9>()) break;
      room.press(group);
      group = 3 - group;
      room.run_until([&] { return !room.w.exists<boss9>() || him.hurt; }, {}, 200);
    }
    ASSERT_FALSE(room.w.exists<boss9>());
    ASSERT_EQ(room.count("boss9_dead"), 1);
    room.forget_sounds();
    for (const boss_button& button : room.w.all<boss_button>()) EXPECT_TRUE(button.hide);
    ASSERT_GE(room.run_until([&] { return room.w.exists<lock_key>(); }, {}, 600), 0);
    EXPECT_FALSE(room.w.exists<boss9_dead>());
    EXPECT_TRUE(room.heard("snd_explode"_sound));
    lock_key& key = room.the<lock_key>();
    EXPECT_EQ(key.key_number, 0);
    EXPECT_EQ(key.x, idol_room::drain_x + 16);
    room.run(18);
    EXPECT_EQ(key.y, 832);
    room.run(120);
    EXPECT_EQ(key.y, 832);
    int i = 0;
    for (const boss_button& button : room.w.all<boss_button>()) {
      EXPECT_GE(button.y, placed[i++] + boss_button::travel);
    }
  }
}

// Without a drain in the room his rubble leaves the key where he fell, rather than never.
TEST(boss9, leaves_the_key_where_he_falls_in_a_room_without_a_drain) {
  idol_room room;
  room.w.remove(room.the<boulder_kill>());
  room.until_fight();
  boss9& him = room.idol();
  him.boss_health = 1;
  room.roll_at_him();
  ASSERT_GE(room.run_until([&] { return !room.w.exists<boss9>(); }, {}, 60), 0);
  EXPECT_GE(room.run_until([&] { return room.w.exists<lock_key>(); }, {}, 10), 0);
}

// Twelve speeches, the hero's first, once he has picked himself up from his landing; a retry after
// a death, or the possum, goes straight to the fight.
TEST(boss9, talks_twelve_speeches_and_fights_at_once_on_a_retry_or_with_the_possum) {
  idol_room room(false, /*heard_it_all=*/false);
  room.emerge();
  EXPECT_GT(room.run_until([&] { return globals(room.w).dialog_box_open; }), 41);
  EXPECT_GE(read_the_talk(room), 12);
  EXPECT_GE(room.run_until([&] { return room.idol().go; }), 0);
  EXPECT_TRUE(globals(room.w).boss_dialog_read[9]);

  room.the<hero_body>().kill_hero(room.w);
  room.run(200);
  room.emerge();
  EXPECT_GE(room.run_until([&] { return room.idol().go; }, {}, 80), 0);
  EXPECT_FALSE(globals(room.w).dialog_box_open);

  idol_room possum(false, /*heard_it_all=*/false);
  globals(possum.w).possum_mode = true;
  possum.emerge();
  EXPECT_GE(possum.run_until([&] { return possum.idol().go; }, {}, 80), 0);
  EXPECT_FALSE(globals(possum.w).dialog_box_open);
}

}  // namespace
}  // namespace quorbel

namespace quorbel {
namespace {

// His feast hall at the foot of 30 April's temple, played by keys alone: the hero drops down the
// shaft into the gallery behind the parapet, stands on the button on its floor and then on the one
// on its ledge until the idol is rubble, hops the parapet and fetches the key from the drain at the
// far end of the hall, and comes back through the door to the child. A retry after a death skips
// the talk.
struct idol_hall : test_game {
  static constexpr double shaft_x = 79 * 32 + 16;
  static constexpr double landing_y = 27 * 32;
  static constexpr double first_button = 78 * 32;
  static constexpr double below_ledge = 79 * 32;
  static constexpr double before_parapet = 73 * 32;

  explicit idol_hall(bool hard) {
    globals(w).hard_mode = hard;
    w.enter_room("Level120");
    emerge();
  }

  hero_body& hero() { return the<hero_body>(); }

  void come_down() { drop_hero_at(*this, {shaft_x, landing_y - 160}); }

  void walk_to(double middle) {
    walk_hero_to(*this, middle);
    run_until([&] { return hero().on_ground; }, {}, 60);
  }

  // A double jump: over the low wall between the gallery and the hall, or up onto the ledge.
  void double_jump(key way) {
    run(10, {way, key::space});
    run(2, {way});
    run(12, {way, key::space});
    run_until([&] { return hero().on_ground; }, {way}, 90);
  }

  // From button to button until he is rubble, or has as much health left as that. Gives the rounds
  // that it took, or -1.
  int fight(int down_to = 0) {
    for (int round = 0; round < 60; ++round) {
      if (!w.exists<boss9>() || the<boss9>().boss_health <= down_to) return round;
      if (hero().dead) return -1;
      if (round % 2 == 0) {
        walk_to(first_button);
      } else {
        walk_to(below_ledge);
        double_jump(key::right);
      }
      run(40);
    }
    return -1;
  }
};

TEST(boss9, is_beaten_in_his_hall_by_keys_in_either_mode_and_a_retry_skips_his_talk) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    idol_hall hall(hard);
    hall.come_down();
    ASSERT_GE(hall.run_until([&] { return globals(hall.w).dialog_box_open; }, {}, 120), 0);
    EXPECT_GE(read_the_talk(hall), 12);
    boss9& him = hall.the<boss9>();
    ASSERT_GE(hall.run_until([&] { return him.go; }, {}, 60), 0);
    ASSERT_GE(hall.fight(him.boss_health - 1), 0);

    hall.hero().kill_hero(hall.w);
    const int full = hard ? 6 : 4;
    ASSERT_GE(hall.run_until(
                  [&] {
                    const boss9* again = hall.w.first<boss9>();
                    return again != nullptr && again->boss_health == full;
                  },
                  {}, 600),
              0);
    hall.emerge();
    hall.come_down();
    EXPECT_GE(hall.run_until([&] { return hall.the<boss9>().go; }, {}, 120), 0);
    EXPECT_FALSE(globals(hall.w).dialog_box_open);
    EXPECT_GT(hall.fight(), 0);
    ASSERT_FALSE(hall.w.exists<boss9>());
    ASSERT_GE(hall.run_until([&] { return hall.w.exists<lock_key>(); }, {}, 600), 0);
    const double key_middle = hall.the<lock_key>().centre().x;
    hall.walk_to(idol_hall::first_button);
    hall.double_jump(key::left);
    hall.walk_to(key_middle);
    EXPECT_GE(hall.run_until([&] { return !hall.w.exists<lock_key>(); }, {}, 60), 0);
    hall.walk_to(idol_hall::before_parapet);
    hall.double_jump(key::right);
    EXPECT_GE(hall.run_until([&] { return globals(hall.w).stage_clear; }, {key::right}, 900), 0);
    EXPECT_TRUE(globals(hall.w).stage_clear);
    EXPECT_FALSE(hall.hero().dead);
  }
}

}  // namespace
}  // namespace quorbel
