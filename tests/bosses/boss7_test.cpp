#include <gtest/gtest.h>

#include "bosses/boss7.h"
#include "bosses/boss_button.h"
#include "bosses/boss_hall.h"
#include "bosses/buttons.h"
#include "bosses/by_keys.h"
#include "bosses/talk.h"
#include "enemies/mustard_ball.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "mechanics/crates.h"
#include "mechanics/lock_key.h"
#include "mechanics/switch_blocks.h"
#include "stage/hero_body.h"
#include "support/sketch.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// The Squeezer's arena in small: its floor between two kerbs, a hive over each kerb, and the
// shelf over its floor from which the hero works the two buttons, both of which lower both hives.
// `more` adds marks; an `h` in the floor is a trapdoor, which it must not mind.
struct squeezer_room : boss_hall<boss7> {
  static constexpr double floor_y = 16 * 32;
  static constexpr int aim_to_press = 12;  // so that the hives are down when the squirt arrives

  explicit squeezer_room(bool hard = false, bool heard_it_all = true, const std::string& more = "")
      : boss_hall(7, hard, heard_it_all) {
    enter(
        "stage Meadow alt\n"
        "mark B boss7\n"
        "mark H boss7_hive\n"
        "mark a boss_button button_number=8 boss=7\n"
        "mark b boss_button button_number=9 boss=7\n"
        "mark h button_block button_number=3 boss_hole_sensor=true\n" +
        more +
        sketch(8, {"##############################", "#............................#",
                   "#.....H.a..S..b.......H......#", "#.......##############.......#",
                   "#............................#", "#............................#",
                   "#............................#", "########......B.......########",
                   "##########hh##################", "##########..##################"}));
  }

  boss7& bottle() { return the_boss(); }
  bool has_bottle() const { return w.exists<boss7>(); }

  boss_button& button(int number) { return button_numbered(w, number); }

  void press(boss_button& which) { press_with_crate(*this, which); }

  // Waits for it to take aim, lowers the hives with whichever button stands up, and waits for
  // the sting and the landing after it. Gives the frames from the aim to the landing.
  int sting_once() {
    if (run_until([&] { return !has_bottle() || bottle().shooting; }, {}, 700) < 0) return -1;
    run(aim_to_press);
    press(button(8).hide ? button(9) : button(8));
    const int stung = run_until([&] { return !has_bottle() || bottle().hurt; }, {}, 400);
    if (stung < 0) return -2;
    const int landed = run_until([&] { return !has_bottle() || !bottle().hurt; }, {}, 200);
    return landed < 0 ? -3 : stung + landed;
  }
};

TEST(boss7, talks_once_he_has_landed_and_on_a_retry_fights_at_once) {
  for (const bool hard : {false, true}) {
    squeezer_room room(hard, /*heard_it_all=*/false);
    room.emerge();
    EXPECT_GT(room.run_until([&] { return globals(room.w).dialog_box_open; }), 41);
    EXPECT_GE(read_the_talk(room), 11);
    EXPECT_GE(room.run_until([&] { return room.bottle().go; }), 0);
    EXPECT_TRUE(globals(room.w).boss_dialog_read[7]);
    ASSERT_GT(room.sting_once(), 0);
    EXPECT_EQ(room.bottle().boss_health, hard ? 4 : 2);

    room.the<hero_body>().kill_hero(room.w);
    room.run(200);
    ASSERT_EQ(room.bottle().boss_health, hard ? 5 : 3);
    EXPECT_GE(room.until_fight(), 0);
    EXPECT_FALSE(globals(room.w).dialog_box_open);
    EXPECT_GT(room.sting_once(), 0);
    EXPECT_EQ(room.bottle().boss_health, hard ? 4 : 2);
  }
}

TEST(boss7, fights_the_possum_without_a_word) {
  squeezer_room room(false, /*heard_it_all=*/false);
  globals(room.w).possum_mode = true;
  room.emerge();
  EXPECT_GE(room.run_until([&] { return room.bottle().go; }), 0);
  EXPECT_FALSE(globals(room.w).dialog_box_open);
}

// Its shots are timed from its creation, every 300 frames, but it only aims once it walks: before
// its fight it stands and glares. It stands 36 frames, squirts level from its front, and stands 36
// more; hard mode only quickens its pace.
TEST(boss7, squirts_every_300_frames_from_its_creation_once_it_walks) {
  for (const bool hard : {false, true}) {
    squeezer_room room(hard);
    room.run(700);
    EXPECT_EQ(room.w.count<mustard_ball>(), 0);
    EXPECT_FALSE(room.bottle().shooting);
    room.until_fight();
    EXPECT_NEAR(room.bottle().walk_speed, units(12) * (hard ? 1.2 : 1), 1e-9);

    ASSERT_GE(room.run_until([&] { return room.bottle().shooting; }, {}, 700), 0);
    EXPECT_EQ(room.w.room_frame() % 300, 0) << room.w.room_frame();
    EXPECT_EQ(room.bottle().hspeed, 0);
    EXPECT_EQ(room.run_until([&] { return room.w.count<mustard_ball>() > 0; }), 36 - 1);
    const mustard_ball& ball = *room.w.first<mustard_ball>();
    const boss7& it = room.bottle();
    EXPECT_NEAR(ball.y, it.y + it.height() / 2 - 1, 1e-9);
    EXPECT_NEAR(ball.hspeed, it.face_left ? -units(20) : units(20), 1e-9);
    EXPECT_NEAR(ball.x - ball.hspeed, it.face_left ? it.x : it.x + it.width() - 16, 1e-9);
    EXPECT_EQ(room.run_until([&] { return !room.bottle().shooting; }), 36 - 1);
  }
}

// A trapdoor in its floor is no hole to it: it walks on over the open lid and the buttons still
// work.
TEST(boss7, walks_over_an_open_trapdoor_and_keeps_its_buttons_working) {
  squeezer_room room;
  room.until_fight();
  for (button_block& lid : room.w.all<button_block>()) lid.open_switch_block(0);
  room.run(20);
  double left_most = room.bottle().x;
  double right_most = left_most;
  for (int frame = 0; frame < 900; ++frame) {
    room.run(1);
    left_most = std::min(left_most, room.bottle().x);
    right_most = std::max(right_most, room.bottle().x);
    for (const boss_button& each : room.w.all<boss_button>()) ASSERT_FALSE(each.disable);
    ASSERT_FALSE(room.bottle().fall);
    ASSERT_EQ(room.bottle().y, room.bottle().starting_y);
  }
  EXPECT_LT(left_most, 10 * 32);
  EXPECT_GT(right_most, 12 * 32);
}

TEST(boss7_hive, drops_96_pixels_for_120_frames_and_ignores_a_drop_while_down) {
  squeezer_room room;
  room.run(2);
  boss7_hive& hive = *room.w.first<boss7_hive>();
  const double hanging = hive.y;
  EXPECT_EQ(hive.start_y, hanging);
  hive.drop_hive(room.w);
  room.run(30);
  EXPECT_EQ(hive.y, hanging + 96);
  hive.drop_hive(room.w);
  room.run(18 + 120 - 30);
  EXPECT_EQ(hive.y, hanging + 96);
  EXPECT_TRUE(hive.dropped);
  room.run(18);
  EXPECT_EQ(hive.y, hanging);
  room.run(1);
  EXPECT_FALSE(hive.dropped);
}

// Mustard lets out three bees wherever the hive hangs, and a second squirt within 18 frames goes
// through. After 36 frames the bees go for the bottle; one that reaches it while it reels from a
// sting takes every bee with it, and stings nobody.
TEST(boss7_hive, lets_out_three_bees_at_a_squirt_high_or_low_and_none_more_for_18_frames) {
  squeezer_room room;
  room.until_fight();
  boss7_hive& hive = *room.w.first<boss7_hive>();
  const auto squirt_at = [&](const boss7_hive& target) {
    return &squirt_mustard(room.w, {target.x + 40, target.y + 20}, 0, -units(20));
  };
  squirt_at(hive);
  room.run(1);
  EXPECT_EQ(room.w.count<boss7_bee>(), 3);
  EXPECT_EQ(room.w.count<mustard_ball>(), 0);
  EXPECT_TRUE(hive.hit);

  mustard_ball* second = squirt_at(hive);
  room.run(1);
  EXPECT_EQ(room.w.count<boss7_bee>(), 3);
  EXPECT_TRUE(room.w.exists<mustard_ball>());
  room.w.remove(*second);

  room.bottle().invincible = true;
  ASSERT_GE(room.run_until([&] { return room.w.count<boss7_bee>() == 0; }, {}, 200), 36);
  EXPECT_EQ(room.bottle().boss_health, 3);
  EXPECT_FALSE(room.bottle().hurt);

  room.bottle().invincible = false;
  hive.drop_hive(room.w);
  room.run(30);
  squirt_at(hive);
  room.run(1);
  EXPECT_EQ(room.w.count<boss7_bee>(), 3);
  ASSERT_GE(room.run_until([&] { return room.bottle().hurt; }, {}, 200), 36);
  EXPECT_EQ(room.w.count<boss7_bee>(), 0);
  EXPECT_EQ(room.bottle().boss_health, 2);
  EXPECT_LT(room.bottle().vspeed, 0);
}

// Bees that outlive the bottle have nothing to go for: they are gone once they would set off.
TEST(boss7_bee, with_no_bottle_to_sting_flies_off) {
  squeezer_room room;
  room.until_fight();
  boss7_hive& hive = *room.w.first<boss7_hive>();
  squirt_mustard(room.w, {hive.x + 40, hive.y + 20}, 0, -units(20));
  room.run(10);
  room.w.remove(room.bottle());
  room.run(40);
  EXPECT_EQ(room.w.count<boss7_bee>(), 0);

  squeezer_room late;
  late.until_fight();
  boss7_hive& other = *late.w.first<boss7_hive>();
  squirt_mustard(late.w, {other.x + 40, other.y + 20}, 0, -units(20));
  late.run(40);
  ASSERT_EQ(late.w.count<boss7_bee>(), 3);
  late.w.remove(late.bottle());
  late.run(1);
  EXPECT_EQ(late.w.count<boss7_bee>(), 0);
}

// Its last sting throws it up to fall slower, and at its landing it leaves the key rising out of
// it and its empty bottle, with the foreman flung out on top. The buttons sink for good.
TEST(boss7, goes_down_in_three_stings_or_five_and_leaves_its_key_and_its_bottle) {
  for (const bool hard : {false, true}) {
    squeezer_room room(hard);
    room.until_fight();
    for (int sting = 0; sting < (hard ? 5 : 3); ++sting) {
      ASSERT_GT(room.sting_once(), 0) << hard << " " << sting;
    }
    EXPECT_FALSE(room.has_bottle());
    EXPECT_EQ(room.count("boss7_dead"), 1);
    EXPECT_EQ(room.count("boss7_gibs"), 1);
    for (const boss_button& each : room.w.all<boss_button>()) EXPECT_TRUE(each.hide);
    const lock_key* key = room.w.first<lock_key>();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->key_number, 0);
    const double made_at = key->y;
    room.run(40);
    EXPECT_NEAR(key->y, made_at - 128, 0.5);
    const instance& bottle = room.the("boss7_dead");
    EXPECT_NEAR(bottle.y, squeezer_room::floor_y + 6, 0.01);
  }
}

// The empty bottle throws up whoever comes down on it, once a spring, squirting as it goes, and
// makes the foreman hop once he lies flat. Its sides stop him.
TEST(boss7_dead, throws_up_whoever_falls_on_it_squirts_and_makes_the_flat_foreman_hop) {
  squeezer_room room;
  room.emerge();
  room.w.remove(room.bottle());
  auto& bottle =
      room.w.create<boss7_dead>({15 * 32, squeezer_room::floor_y + 6}, 0,
                                [](boss7_dead& b) { b.sprite = "spr_boss7_dead_right"_sprite; });
  auto& foreman = *room.w.first<boss7_gibs>();
  EXPECT_LT(foreman.vspeed, 0);
  ASSERT_GE(room.run_until([&] { return foreman.dead; }, {}, 400), 90 - 1);
  EXPECT_EQ(foreman.y, foreman.start_y);
  EXPECT_EQ(foreman.angle, 0);

  hero_body& him = room.the<hero_body>();
  const auto drop_him = [&] {
    him.place({bottle.x, bottle.y - 80});
    him.vspeed = units(20);
  };
  drop_him();
  room.run(1);
  EXPECT_NEAR(him.vspeed, -units(72), 1e-9);
  EXPECT_TRUE(bottle.springing);
  EXPECT_FALSE(foreman.dead);
  ASSERT_EQ(room.w.count<mustard_ball>(), 1);
  EXPECT_GT(room.w.first<mustard_ball>()->hspeed, 0);

  drop_him();
  room.run(1);
  EXPECT_EQ(him.vspeed, 0);
  EXPECT_EQ(room.w.count<mustard_ball>(), 1);
}

// The meadow of 10 July, played by keys: he stands on the bridge by the gate, and each time the
// bottle takes aim he steps onto whichever of the two buttons stands up. A retry after a death
// skips the talk; the key that it leaves opens the gate.
struct sunflower_meadow : test_game {
  static constexpr double bridge_y = 17 * 32;

  explicit sunflower_meadow(bool hard) {
    globals(w).hard_mode = hard;
    w.enter_room("Level191");
    emerge();
  }

  hero_body& hero() { return the<hero_body>(); }
  bool has_bottle() const { return w.exists<boss7>(); }

  void onto_the_bridge() { drop_hero_at(*this, {63 * 32, bridge_y - 40}); }

  void walk_to(double middle) { walk_hero_to(*this, middle, 4, 90); }

  // Until the bottle is gone or has as much health left as that. Gives the squirts that it took,
  // or -1 if he died.
  int fight(int down_to = 0) {
    for (int squirts = 0; squirts < 20; ++squirts) {
      if (!has_bottle() || the<boss7>().boss_health <= down_to) return squirts;
      if (hero().dead) return -1;
      run_until([&] { return !has_bottle() || the<boss7>().shooting; }, {}, 400);
      for (const boss_button& each : w.all<boss_button>()) {
        if (!each.hide) {
          walk_to(each.x + 32);
          break;
        }
      }
      run_until([&] { return !has_bottle() || !the<boss7>().shooting; }, {}, 200);
      run(120);
    }
    return -2;
  }
};

TEST(boss7_meadow, is_won_from_the_bridge_and_a_retry_skips_the_talk) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    sunflower_meadow meadow(hard);
    meadow.onto_the_bridge();
    ASSERT_GE(meadow.run_until([&] { return globals(meadow.w).dialog_box_open; }, {}, 200), 0);
    read_the_talk(meadow);
    ASSERT_GE(meadow.run_until([&] { return meadow.the<boss7>().go; }, {}, 100), 0);
    const int full = hard ? 5 : 3;
    EXPECT_GE(meadow.fight(full - 1), 1);

    meadow.hero().kill_hero(meadow.w);
    meadow.run(200);
    ASSERT_EQ(meadow.the<boss7>().boss_health, full);
    meadow.emerge();
    meadow.onto_the_bridge();
    EXPECT_GE(meadow.run_until([&] { return meadow.the<boss7>().go; }, {}, 200), 0);
    EXPECT_FALSE(globals(meadow.w).dialog_box_open);
    const int squirts = meadow.fight();
    EXPECT_GE(squirts, full);
    EXPECT_LE(squirts, full + 3);
    EXPECT_FALSE(meadow.has_bottle());

    ASSERT_GE(meadow.run_until([&] { return meadow.w.exists<lock_key>(); }, {}, 100), 0);
    meadow.w.first<lock_key>()->collect_key(meadow.w);
    EXPECT_GE(meadow.run_until([&] { return meadow.w.count<locked_block>() == 0; }, {}, 200), 0);
  }
}

}  // namespace
}  // namespace quorbel
