#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bosses/boss11.h"
#include "bosses/boss11_arena.h"
#include "bosses/boss_button.h"
#include "bosses/boss_hall.h"
#include "bosses/by_keys.h"
#include "bosses/talk.h"
#include "frame/accounts.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "mechanics/crates.h"
#include "mechanics/lock_key.h"
#include "mechanics/platform1.h"
#include "stage/hero_body.h"
#include "support/sketch.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Big Gumbo's kitchen in small: a floor between two wallows two tiles deep, each with a tunnel in
// the end wall behind it and mud at its bottom, a hopper over each wallow with a gate under it,
// a button near each end and a ledge over the floor of each half. He starts in the left wallow.
struct kitchen : boss_hall<boss11> {
  static constexpr double floor_y = 640;
  static constexpr double left_seat = 192;   // his x in the left wallow
  static constexpr double right_seat = 928;  // and in the right one
  static constexpr double far_wall = 1248;   // the right tunnel's back wall
  // Gate A, of the left end, shuts the left chute at home; gate B, of the right end, lies beside
  // the right chute at home and shuts it once slid left.
  static constexpr double gate_a = 208;
  static constexpr double gate_b = 1088;

  explicit kitchen(bool hard = false, bool heard_it_all = true,
                   operating_system system = operating_system::windows)
      : boss_hall(11, hard, heard_it_all, system) {
    enter(
        "stage Swamp\n"
        "place boss_boundary_left 32 576\n"
        "place boss_boundary_right 1088 576\n"
        "place boss11 192 544\n"
        "place boss11_crate_generator 240 256\n"
        "place boss11_crate_generator 976 256\n"
        "place boss11_barrier 208 416 left=true\n"
        "place boss11_barrier 1088 416\n"
        "place boss11_crate_destroy 192 672\n"
        "place boss11_crate_destroy 928 672\n"
        "place boss_button 448 608 button_number=5 boss=11 left=true\n"
        "place boss_button 768 608 button_number=6 boss=11 hide=true\n"
        "place platform1_left 384 528 wide=3\n"
        "place platform1_right 768 528 wide=3\n" +
        sketch(
            10,
            {"#......................................#", "#......................................#",
             "#......................................#", "#......................................#",
             "#......................................#", "#......................................#",
             "######............................######", "#......................................#",
             "#......................................#", "#..................S...................#",
             "#..........##################..........#", "#..........##################..........#",
             "########################################",
             "########################################"}));
  }

  boss11& gumbo() { return the_boss(); }
  hero_body& hero() { return the<hero_body>(); }

  boss_button& button(bool of_left_end) {
    for (boss_button& each : w.all<boss_button>()) {
      if (each.left == of_left_end) return each;
    }
    throw std::logic_error("no such button");
  }

  boss11_barrier& gate(bool of_left_end) {
    for (boss11_barrier& each : w.all<boss11_barrier>()) {
      if (each.left == of_left_end) return each;
    }
    throw std::logic_error("no such gate");
  }

  // A crate sits on the button for as long as it takes to press it.
  void press(boss_button& which) {
    const handle<crate> weight = w.create<crate>({which.x + 16, which.y - 40}, 0);
    run_until([&] { return which.hide; }, {}, 120);
    if (crate* left_on = w.get(weight)) w.remove(*left_on);
  }

  // Presses a button of his end that is up, and waits for the crate to land on him. Gives the
  // frames from the press to the hit, or -1.
  int hit_once() {
    boss11& him = gumbo();
    boss_button& up = button(!him.left).hide ? button(him.left) : button(!him.left);
    if (up.hide) return -1;
    press(up);
    return run_until([&] { return !w.exists<boss11>() || him.hurt; }, {}, 200);
  }

  // Up on the left ledge, over the bangers.
  void keep_hero_safe() { drop_hero_at(*this, {430, 500}); }
};

TEST(boss11, talks_once_and_after_the_heros_death_fights_at_once_in_either_mode) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    kitchen room(hard, /*heard_it_all=*/false);
    room.emerge();
    EXPECT_GT(room.run_until([&] { return globals(room.w).dialog_box_open; }), 41);
    EXPECT_GE(read_the_talk(room), 7);
    ASSERT_GE(room.run_until([&] { return room.gumbo().go; }), 0);
    EXPECT_TRUE(globals(room.w).boss_dialog_read[11]);
    EXPECT_EQ(room.gumbo().boss_health, 3);

    room.hero().kill_hero(room.w);
    room.run(200);
    ASSERT_EQ(room.gumbo().boss_health, 3);
    EXPECT_GE(room.until_fight(), 0);
    EXPECT_FALSE(globals(room.w).dialog_box_open);
  }
}

TEST(boss11, fights_the_possum_without_a_word) {
  kitchen room(false, /*heard_it_all=*/false);
  globals(room.w).possum_mode = true;
  EXPECT_GE(room.until_fight(), 0);
  EXPECT_FALSE(room.gumbo().dialog_complete);
}

// The first banger comes at once, not four seconds in: from the front of the pan at his right,
// rolling straight on over the far wallow and into the tunnel, where the back wall stops it. Then
// it sinks out of the view and goes. The next comes 240 frames after the first hop.
// The timer of his first tick is set in the pass that starts his fight, which counts it down once.
TEST(boss11, flips_a_banger_at_once_that_rolls_to_the_far_wall_and_sinks_away) {
  kitchen room;
  room.until_fight();
  room.keep_hero_safe();
  boss11& him = room.gumbo();
  const auto hopping = [&] { return him.sprite == "spr_boss11_jump_right"_sprite; };
  const int first_hop = room.run_until(hopping);
  EXPECT_GE(first_hop, 5);
  EXPECT_LE(first_hop, 6);
  int since_hop = room.run_until([&] { return room.w.exists<big_sausage>(); }, {}, 60);
  ASSERT_GT(since_hop, 0);
  EXPECT_EQ(him.sprite, "spr_boss11_shoot_right"_sprite);
  auto& banger = room.the<big_sausage>();
  EXPECT_EQ(banger.x - banger.hspeed, kitchen::left_seat + 160 - 156);
  EXPECT_EQ(banger.y, him.y + 44);
  EXPECT_EQ(banger.bounds().bottom, kitchen::floor_y - 1);
  EXPECT_NEAR(banger.hspeed, units(32), 1e-9);
  EXPECT_TRUE(banger.deadly());

  const int rolling = room.run_until([&] { return banger.dead; }, {}, 400);
  ASSERT_GE(rolling, 0);
  EXPECT_EQ(banger.hspeed, 0);
  EXPECT_LT(banger.bounds().right, kitchen::far_wall);
  EXPECT_GT(banger.bounds().right + units(32), kitchen::far_wall);
  const double stopped_at = banger.y;
  room.run(5);
  EXPECT_EQ(banger.y, stopped_at);
  const double view_bottom = room.w.view.bottom();
  double lowest = stopped_at;
  const int sinking = room.run_until(
      [&] {
        if (!room.w.exists<big_sausage>()) return true;
        lowest = banger.y;
        return false;
      },
      {}, 60);
  EXPECT_EQ(lowest, view_bottom);
  EXPECT_NEAR(sinking, 37, 1);
  since_hop += rolling + 5 + sinking;

  since_hop += room.run_until(hopping, {}, 300);
  EXPECT_EQ(since_hop, 240);
}

// Three crates, and the whole kitchen as he goes from end to end: the gates by the table of his
// ends, the buttons of his new end, both kinds of ledge, and what he leaves.
TEST(boss11, three_crates_send_him_from_end_to_end_and_then_to_pieces_in_either_mode) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    kitchen room(hard, /*heard_it_all=*/true, operating_system::xbox_one);
    accounts(room.w).active_user = 1;
    room.until_fight();
    room.keep_hero_safe();
    boss11& him = room.gumbo();
    const platform1_left& left_ledge = room.the<platform1_left>();
    const platform1_right& right_ledge = room.the<platform1_right>();
    const double left_ledge_x = left_ledge.x;
    const double right_ledge_x = right_ledge.x;

    // At the left end: the press opens A, and the hit shuts B.
    ASSERT_GT(room.hit_once(), 18);
    EXPECT_EQ(room.gate(true).x, kitchen::gate_a - 128);
    EXPECT_EQ(him.boss_health, 2);
    EXPECT_TRUE(him.flash_white);
    EXPECT_EQ(him.sprite, "spr_boss11_hurt"_sprite);
    room.run(12);
    EXPECT_EQ(room.gate(false).x, kitchen::gate_b - 128);
    room.run(30);
    EXPECT_EQ(room.count("big_crate"), 0);  // the other fell in the mud

    EXPECT_EQ(room.run_until([&] { return !him.hurt; }, {}, 200), 108 - 12 - 30);
    EXPECT_TRUE(him.left);
    EXPECT_EQ(him.x, kitchen::right_seat);
    EXPECT_EQ(him.sprite, "spr_boss11_idle"_sprite);
    room.run(24);
    EXPECT_EQ(left_ledge.x, left_ledge_x + 32);
    EXPECT_EQ(right_ledge.x, right_ledge_x + 32);
    EXPECT_FALSE(room.button(false).hide);
    EXPECT_EQ(room.button(false).y, room.button(false).home_y);

    // At the right end the press opens B again, and the hit shuts A.
    ASSERT_GT(room.hit_once(), 18);
    EXPECT_EQ(room.gate(false).x, kitchen::gate_b);
    room.run(12);
    EXPECT_EQ(room.gate(true).x, kitchen::gate_a);
    room.run_until([&] { return !him.hurt; }, {}, 200);
    EXPECT_FALSE(him.left);
    EXPECT_EQ(him.x, kitchen::left_seat);
    room.run(24);
    EXPECT_EQ(left_ledge.x, left_ledge_x);
    EXPECT_EQ(right_ledge.x, right_ledge_x);

    ASSERT_GE(room.hit_once(), 0);
    EXPECT_FALSE(room.w.exists<boss11>());
    const instance& remains = room.the("boss11_dead");
    const point at = remains.position();
    EXPECT_EQ(at.x, kitchen::left_seat);
    EXPECT_THAT(room.devices.xbox()->calls, Contains("achievement 1 3 100"));
    for (const boss_button& each : room.w.all<boss_button>()) EXPECT_TRUE(each.hide);

    EXPECT_EQ(room.run_until([&] { return room.w.exists<lock_key>(); }, {}, 80), 60);
    const auto& key = room.the<lock_key>();
    EXPECT_EQ(key.x, at.x + 80 - 16);
    EXPECT_EQ(key.y, at.y + 80 - 16);
    EXPECT_EQ(room.count("boss11_gibs"), 10);
    room.run(200);
    EXPECT_EQ(room.count("boss11_gibs"), 0);
    EXPECT_FALSE(room.hero().dead);
  }
}

// A hero who stands on every button the moment it is up presses during the hurt time and the
// change of ends, and his crates miss two at a time. However often they go, no button rises above
// its place or sinks below the one step under it, and no gate goes past one slide from home; and
// the fight still ends in three hits, the crates that fell on the hurt boss counting for nothing.
TEST(boss11, an_eager_hero_lifts_no_button_and_slides_no_gate_beyond_its_one_step) {
  kitchen room;
  room.until_fight();
  room.keep_hero_safe();
  for (const boss_button& each : room.w.all<boss_button>()) {
    room.w.create<crate>({each.x + 16, each.home_y - 32}, 0);
  }
  std::vector<int> health_seen;
  const int to_the_end = room.run_until(
      [&] {
        for (const boss_button& each : room.w.all<boss_button>()) {
          EXPECT_GE(each.y, each.home_y);
          EXPECT_LE(each.y, each.home_y + 32);
        }
        for (const boss11_barrier& gate : room.w.all<boss11_barrier>()) {
          EXPECT_GE(gate.x, gate.home_x - 128);
          EXPECT_LE(gate.x, gate.home_x);
        }
        const boss11* him = room.w.first<boss11>();
        if (him == nullptr) return true;
        if (health_seen.empty() || health_seen.back() != him->boss_health) {
          health_seen.push_back(him->boss_health);
        }
        return false;
      },
      {}, 2000);
  ASSERT_GE(to_the_end, 0);
  EXPECT_THAT(health_seen, ElementsAre(3, 2, 1));
  EXPECT_FALSE(room.hero().dead);
}

// A crate that lands on him while he is still smarting is gone at once, and costs him nothing:
// he changes ends on time all the same. Nor does one that falls on him while he is still saying
// hello.
TEST(boss11, a_crate_on_him_while_he_is_hurt_or_before_his_fight_is_removed_for_nothing) {
  {
    kitchen room(false, /*heard_it_all=*/false);
    room.emerge();
    ASSERT_GE(room.run_until([&] { return globals(room.w).dialog_box_open; }), 0);
    boss11& him = room.gumbo();
    const handle<big_crate> dropped = room.w.create<big_crate>({him.x + 48, him.y - 80}, 0);
    ASSERT_GE(room.run_until([&] { return room.w.get(dropped) == nullptr; }, {}, 60), 0);
    EXPECT_EQ(him.boss_health, 3);
    EXPECT_FALSE(him.hurt);
  }
  kitchen room;
  room.until_fight();
  room.keep_hero_safe();
  boss11& him = room.gumbo();
  ASSERT_GT(room.hit_once(), 0);
  room.run(20);
  const handle<big_crate> dropped = room.w.create<big_crate>({him.x + 48, him.y - 80}, 0);
  const int falling = room.run_until([&] { return room.w.get(dropped) == nullptr; }, {}, 60);
  ASSERT_GE(falling, 0);
  EXPECT_EQ(him.boss_health, 2);
  EXPECT_FALSE(him.left);
  EXPECT_EQ(room.run_until([&] { return !him.hurt; }, {}, 200) + 20 + falling, 108);
}

TEST(boss11, his_remains_unlock_the_playstations_second_trophy) {
  kitchen room(false, true, operating_system::ps4);
  room.emerge();
  room.w.create<boss11_dead>({kitchen::left_seat, 544}, 300);
  EXPECT_THAT(room.devices.playstation()->calls, ElementsAre("trophy 0 2"));
}

// Once he is gone, the mud only swallows what falls in: every button stays down where his death
// put it.
TEST(boss11, the_mud_without_him_only_swallows_the_crate) {
  kitchen room;
  room.until_fight();
  room.keep_hero_safe();
  for (int hit = 0; hit < 3; ++hit) {
    ASSERT_GE(room.hit_once(), 0) << hit;
    room.run(140);
  }
  ASSERT_FALSE(room.w.exists<boss11>());
  room.run(60);
  std::vector<double> lying_at;
  for (const boss_button& each : room.w.all<boss_button>()) lying_at.push_back(each.y);
  const handle<big_crate> dropped = room.w.create<big_crate>({976, 560}, 0);
  EXPECT_GE(room.run_until([&] { return room.w.get(dropped) == nullptr; }, {}, 60), 0);
  room.run(30);
  std::vector<double> now;
  for (const boss_button& each : room.w.all<boss_button>()) {
    now.push_back(each.y);
    EXPECT_TRUE(each.hide);
  }
  EXPECT_EQ(now, lying_at);
}

}  // namespace
}  // namespace quorbel

namespace quorbel {
namespace {

// His kitchen on 11 December, played by keys: the hero comes down the chimney onto the counter,
// hears him out, waits there while a banger rolls, and in between runs for whichever button is up,
// until the key is out; then he takes it, opens the hatch in the counter and goes down to the
// child. A retry after a death
// skips the talk.
struct gumbos_kitchen : test_game {
  static constexpr point chimney_foot{80 * 32 + 16, 820};

  explicit gumbos_kitchen(bool hard) {
    globals(w).hard_mode = hard;
    w.enter_room("Level345");
    emerge();
  }

  hero_body& hero() { return the<hero_body>(); }

  void come_down() { drop_hero_at(*this, chimney_foot); }

  // A banger on its way to him, near enough to jump.
  bool banger_coming() {
    const hero_body& him = hero();
    for (const big_sausage& banger : w.all<big_sausage>()) {
      if (banger.dead) continue;
      const box body = banger.bounds();
      const double gap = banger.hspeed > 0 ? him.x - body.right : body.left - him.x;
      if (gap > 0 && gap < 90) return true;
    }
    return false;
  }

  // One frame toward `target`, jumping twice over a banger on its way to him.
  void chase(double target, int& jumping) {
    input_state keys;
    const double dx = target - hero().x;
    if (dx > 6) keys.keys.set(key::right);
    if (dx < -6) keys.keys.set(key::left);
    if (jumping == 0 && hero().on_ground && banger_coming()) jumping = 26;
    if (jumping > 0) {
      if (jumping > 16 || jumping <= 12) keys.keys.set(key::space);
      --jumping;
    }
    run(1, keys);
  }

  // From button to button until he is gone or has `down_to` health left. Gives the frames that it
  // took, or -1 if the hero died or time ran out.
  int fight(int down_to = 0) {
    int jumping = 0;
    for (int frame = 0; frame < 3000; ++frame) {
      const boss11* gumbo = w.first<boss11>();
      if (gumbo == nullptr || gumbo->boss_health <= down_to) return frame;
      if (hero().dead) return -1;
      double target = chimney_foot.x;
      if (!w.exists<big_sausage>()) {
        for (const boss_button& each : w.all<boss_button>()) {
          if (!each.hide && !each.unlocked) target = each.x + 32;
        }
      }
      if (hero().on_ground && hero().y > chimney_foot.y + 20 && std::abs(target - hero().x) > 48) {
        jumping = std::max(jumping, 10);  // up onto the counter
      }
      chase(target, jumping);
    }
    return -1;
  }
};

TEST(boss11, is_beaten_in_his_kitchen_by_keys_in_either_mode_and_a_retry_skips_his_talk) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    gumbos_kitchen kitchen(hard);
    kitchen.come_down();
    ASSERT_GE(kitchen.run_until([&] { return globals(kitchen.w).dialog_box_open; }, {}, 120), 0);
    EXPECT_GE(read_the_talk(kitchen), 7);
    boss11& him = kitchen.the<boss11>();
    ASSERT_GE(kitchen.run_until([&] { return him.go; }, {}, 60), 0);
    ASSERT_GE(kitchen.fight(2), 0);

    ASSERT_GE(die_and_come_back<boss11>(kitchen, 3), 0);
    kitchen.emerge();
    kitchen.come_down();
    EXPECT_GE(kitchen.run_until([&] { return kitchen.the<boss11>().go; }, {}, 120), 0);
    EXPECT_FALSE(globals(kitchen.w).dialog_box_open);
    EXPECT_GT(kitchen.fight(), 0);
    ASSERT_FALSE(kitchen.w.exists<boss11>());
    ASSERT_GE(kitchen.run_until([&] { return kitchen.w.exists<lock_key>(); }, {}, 90), 0);

    // Into the wallow, up for the key, out again, and down through the hatch to the child.
    const lock_key& key = kitchen.the<lock_key>();
    int jumping = 0;
    const handle<lock_key> waiting = key;
    for (int frame = 0; frame < 400 && kitchen.w.get(waiting) != nullptr; ++frame) {
      if (kitchen.hero().on_ground && kitchen.hero().y > key.y + 32) jumping = 26;
      kitchen.chase(key.x + 16, jumping);
    }
    EXPECT_FALSE(kitchen.w.exists<lock_key>());
    const double hatch = gumbos_kitchen::chimney_foot.x;
    for (int frame = 0; frame < 400 && kitchen.hero().y < 960; ++frame) {
      if (kitchen.hero().on_ground && std::abs(kitchen.hero().x - hatch) > 48) jumping = 26;
      kitchen.chase(hatch, jumping);
    }
    kitchen.run_until([&] { return globals(kitchen.w).stage_clear; }, {key::right}, 600);
    EXPECT_TRUE(globals(kitchen.w).stage_clear);
    EXPECT_FALSE(kitchen.hero().dead);
  }
}

}  // namespace
}  // namespace quorbel
