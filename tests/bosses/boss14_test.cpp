#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bosses/boss14.h"
#include "bosses/boss14_arena.h"
#include "bosses/boss_hall.h"
#include "bosses/by_keys.h"
#include "bosses/talk.h"
#include "frame/accounts.h"
#include "frame/globals.h"
#include "mechanics/crates.h"
#include "mechanics/lock_key.h"
#include "mechanics/switch_blocks.h"
#include "stage/hero_body.h"
#include "support/sketch.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Lugsworth's beach in small: he lies on the floor with the hero well to his left, a hatch over
// each end of him, and a sink out past his tail.
struct lug_beach : boss_hall<boss14> {
  static constexpr double floor_y = 10 * 32;
  static constexpr double head_x = 448;
  static constexpr double head_y = floor_y - 72;
  static constexpr double tail_x = head_x + 432;
  static constexpr double sink_x = 1120;

  explicit lug_beach(bool hard = false, bool heard_it_all = true,
                     operating_system system = operating_system::windows)
      : boss_hall(14, hard, heard_it_all, system) {
    enter(
        "stage Beach\n"
        "place boss14 448 248\n"
        "place boss14_crate_generator 448 0 left=true\n"
        "place boss14_crate_generator 880 0\n"
        "place boss14_crate_destroy 1120 288\n" +
        sketch(0, {"#........................................#",
                   "#........................................#",
                   "#........................................#",
                   "#........................................#",
                   "#........................................#",
                   "#........................................#",
                   "#........................................#",
                   "#........................................#",
                   "#........................................#",
                   "#S.......................................#",
                   "##########################################",
                   "##########################################"}));
  }

  boss14& head() { return the_boss(); }
  std::vector<boss14_body*> rings() {
    std::vector<boss14_body*> found;
    for (boss14_body& each : w.all<boss14_body>()) found.push_back(&each);
    return found;
  }

  big_crate& barrel_at(point at) {
    return w.create<big_crate>(at, 0, [](big_crate& barrel) { barrel.boss14_barrel = true; });
  }

  // Drops a barrel on his head and waits for the hit. Gives the frames that it took, or -1.
  int barrel_on_head() {
    const int health = head().boss_health;
    barrel_at({head().x, head().y - 96});
    return run_until([&] { return !w.exists<boss14>() || head().boss_health < health; }, {}, 120);
  }

  // The x of the hatch that drops the next barrel, or -1.
  double next_drop() {
    const boss14_crate_generator* hatch = nullptr;
    run_until(
        [&] {
          for (const boss14_crate_generator& each : w.all<boss14_crate_generator>()) {
            if (each.dropping()) hatch = &each;
          }
          return hatch != nullptr;
        },
        {}, 240);
    if (hatch == nullptr) return -1;
    const double x = hatch->x;
    run_until([&] { return !hatch->dropping(); }, {}, 10);
    return x;
  }
};

TEST(boss14, talks_eleven_times_once_and_after_the_heros_death_fights_at_once) {
  lug_beach room(false, /*heard_it_all=*/false);
  EXPECT_EQ(room.head().sprite, "spr_boss14_sleep"_sprite);
  room.emerge();
  EXPECT_GT(room.run_until([&] { return globals(room.w).dialog_box_open; }), 41);
  EXPECT_EQ(room.head().sprite, "spr_boss14_left"_sprite);
  EXPECT_GE(read_the_talk(room), 11);
  ASSERT_GE(room.run_until([&] { return room.head().go; }), 0);
  EXPECT_TRUE(globals(room.w).boss_dialog_read[14]);

  room.the<hero_body>().kill_hero(room.w);
  room.run(200);
  ASSERT_EQ(room.head().boss_health, 5);
  EXPECT_FALSE(room.head().go);
  EXPECT_GE(room.until_fight(), 0);
  EXPECT_FALSE(globals(room.w).dialog_box_open);
}

TEST(boss14, fights_the_possum_without_a_word) {
  lug_beach room(false, /*heard_it_all=*/false);
  globals(room.w).possum_mode = true;
  EXPECT_GE(room.until_fight(), 0);
  EXPECT_FALSE(room.head().dialog_complete);
}

// Asleep, a Z rises from him every 42 frames and every second one he snores.
TEST(boss14, snores_while_he_sleeps) {
  lug_beach room;
  room.forget_sounds();
  room.run(42);
  EXPECT_EQ(room.count("snooze_z"), 1);
  EXPECT_TRUE(room.heard("snd_snore"_sound));
  room.forget_sounds();
  room.run(42);
  EXPECT_EQ(room.count("snooze_z"), 2);
  EXPECT_FALSE(room.heard("snd_snore"_sound));
}

// Each part takes its first step 6 frames after the one before it, and all of them turn together
// ten seconds into the fight: the head slides to the far end and looks back the other way.
TEST(boss14, bobs_in_a_wave_down_its_body_and_swaps_ends_every_ten_seconds) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    lug_beach room(hard);
    room.until_fight();
    std::vector<instance*> parts{&room.head()};
    for (boss14_body* ring : room.rings()) parts.push_back(ring);
    ASSERT_EQ(parts.size(), 7);
    EXPECT_EQ(parts[6]->x, lug_beach::tail_x);

    std::vector<int> first_moves(parts.size(), -1);
    for (int frame = 1; frame <= 60; ++frame) {
      room.run(1);
      for (std::size_t i = 0; i < parts.size(); ++i) {
        if (first_moves[i] < 0 && parts[i]->y != lug_beach::head_y) first_moves[i] = frame;
      }
    }
    EXPECT_EQ(first_moves[0], 6);
    for (std::size_t i = 1; i < parts.size(); ++i)
      EXPECT_EQ(first_moves[i] - first_moves[i - 1], 6);

    // The top of the first step, 158.4 frames on (118.8 in hard mode).
    const double step = hard ? 118.8 : 158.4;
    room.run(static_cast<int>(step) + 2 + first_moves[0] - 60 - 1);
    EXPECT_EQ(room.head().y, lug_beach::head_y - 192);
    EXPECT_NEAR(room.head().move_speed, hard ? 0.33 : 0.44, 1e-9);

    room.run_until([&] { return room.head().x != lug_beach::head_x; }, {}, 600);
    EXPECT_EQ(room.head().sprite, "spr_boss14_right"_sprite);
    room.run(240);
    EXPECT_EQ(room.head().x, lug_beach::tail_x);
    EXPECT_EQ(parts[6]->x, lug_beach::head_x);
    EXPECT_EQ(parts[3]->x, lug_beach::head_x + 216);
    EXPECT_EQ(room.run_until([&] { return room.head().x != lug_beach::tail_x; }, {}, 600), 360);
    EXPECT_EQ(room.head().sprite, "spr_boss14_left"_sprite);
  }
}

// Hits and misses share one alternation, starting on the left, and a barrel that meets him while
// he still smarts is lost but calls the next all the same, unless another is about.
TEST(boss14, barrels_come_from_either_side_in_turn_whatever_becomes_of_them) {
  lug_beach room;
  room.until_fight();
  room.barrel_at({lug_beach::sink_x, 200});
  EXPECT_EQ(room.next_drop(), lug_beach::head_x);  // a miss calls the left side
  ASSERT_GE(room.run_until([&] { return room.head().hurt; }, {}, 120), 0);
  EXPECT_EQ(room.head().boss_health, 4);
  EXPECT_EQ(room.next_drop(), lug_beach::tail_x);  // the hit calls the right

  // That one lands on his tail while he still smarts: it goes for nothing, and the left side's
  // comes next.
  const int lost = room.run_until([&] { return room.count("big_crate") == 0; }, {}, 120);
  ASSERT_GE(lost, 0);
  EXPECT_TRUE(room.head().hurt);
  EXPECT_EQ(room.head().boss_health, 4);
  EXPECT_TRUE(barrel_in_play(room.w));
  EXPECT_EQ(room.next_drop(), lug_beach::head_x);

  // While a barrel lies about elsewhere, a lost one calls nothing.
  room.head().hurt = true;
  room.barrel_at({64, 200});
  room.run_until([&] { return room.count("big_crate") == 1; }, {}, 120);
  room.run(12);
  EXPECT_EQ(room.count("big_crate"), 1);
  EXPECT_FALSE(barrel_in_play(room.w, room.w.first<big_crate>()));
}

TEST(boss14, without_him_the_sink_only_takes_the_barrel) {
  lug_beach room;
  room.emerge();
  room.w.remove(room.head());
  room.barrel_at({lug_beach::sink_x, 200});
  room.run(60);
  EXPECT_EQ(room.count("big_crate"), 0);
  EXPECT_FALSE(barrel_in_play(room.w));
}

// Five barrels in either mode, each making his path quicker; then he comes apart from the head
// down, and the head leaves the key.
TEST(boss14, five_barrels_take_him_apart_head_first_in_either_mode) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    lug_beach room(hard, /*heard_it_all=*/true, operating_system::xbox_one);
    accounts(room.w).active_user = 1;
    room.until_fight();
    room.w.remove_all<boss14_crate_generator>();
    const double pace = hard ? 0.33 : 0.44;
    for (int hit = 1; hit <= 4; ++hit) {
      ASSERT_GE(room.barrel_on_head(), 0) << hit;
      boss14& him = room.head();
      EXPECT_EQ(him.boss_health, 5 - hit);
      EXPECT_NEAR(him.move_speed, pace - 0.03 * hit, 1e-9);
      for (boss14_body* ring : room.rings()) EXPECT_NEAR(ring->move_speed, him.move_speed, 1e-9);
      EXPECT_EQ(him.sprite, "spr_boss14_hurt_left"_sprite);
      EXPECT_EQ(room.rings()[0]->sprite, "spr_boss14_body2_hurt"_sprite);
      EXPECT_TRUE(room.rings()[0]->flash_white);
      EXPECT_EQ(room.run_until([&] { return !him.hurt; }, {}, 200), 120);
      EXPECT_EQ(him.sprite, "spr_boss14_left"_sprite);
      EXPECT_EQ(room.rings()[5]->sprite, "spr_boss14_body1"_sprite);
    }

    const point head_at = room.head().position();
    std::vector<point> rings_at;
    for (boss14_body* ring : room.rings()) rings_at.push_back(ring->position());
    ASSERT_GE(room.barrel_on_head(), 0);
    EXPECT_FALSE(room.w.exists<boss14>());
    EXPECT_EQ(room.count("boss14_body"), 0);
    EXPECT_EQ(room.count("boss14_body_dead"), 6);
    EXPECT_THAT(room.devices.xbox()->calls, Contains("achievement 1 8 100"));

    std::vector<int> bursts;
    for (int frame = 1; frame <= 110; ++frame) {
      const int before = room.count("boss14_body_dead") + room.count("boss14_dead");
      room.run(1);
      if (room.count("boss14_body_dead") + room.count("boss14_dead") < before) {
        bursts.push_back(frame);
      }
    }
    EXPECT_THAT(bursts, ElementsAre(60, 72, 78, 84, 90, 96, 102));
    const lock_key& key = room.the<lock_key>();
    EXPECT_NEAR(key.x, head_at.x + 36 - 16, 1);
    EXPECT_FALSE(room.the<hero_body>().dead);
  }
}

TEST(boss14, its_remains_report_the_trophy_and_throw_lumps_of_their_ring) {
  lug_beach room(false, true, operating_system::ps4);
  room.emerge();
  room.w.create<boss14_dead>({400, 200}, 0);
  EXPECT_THAT(room.devices.playstation()->calls, ElementsAre("trophy 0 7"));
  room.w.create<boss14_body_dead>(
      {600, 200}, 0, [](boss14_body_dead& ring) { ring.sprite = "spr_boss14_body3_hurt"_sprite; });
  room.run(61);
  int third_rings = 0;
  for (const boss14_gibs& lump : room.w.all<boss14_gibs>()) {
    third_rings += lump.sprite == "spr_boss14_gibs3"_sprite ? 1 : 0;
  }
  EXPECT_EQ(third_rings, 8);
  EXPECT_EQ(room.count("boss14_gibs"), 16);
}

// His day's own stage: a dune either side of his bed, where the barrels land, and a door in the
// cliff beyond that his key opens.
struct down_under : test_game {
  static constexpr double dune_top = 15 * 32;
  static constexpr double bed_left = 28 * 32;
  static constexpr double bed_right = 46 * 32;

  explicit down_under(bool hard) {
    globals(w).hard_mode = hard;
    w.enter_room("Level68");
    emerge();
  }

  hero_body& hero() { return the<hero_body>(); }

  // A barrel at rest on one of the dunes, or null.
  big_crate* waiting_barrel() {
    for (big_crate& each : w.all<big_crate>()) {
      if (each.boss14_barrel && each.on_ground && each.y < dune_top) return &each;
    }
    return nullptr;
  }

  // Sets him down behind the barrel and pushes it off the dune into the bed, then steps back out
  // of the way of the next.
  void push_in(big_crate& barrel) {
    const bool from_left = barrel.x < bed_left;
    drop_hero_at(*this, {from_left ? barrel.x - 24 : barrel.x + 88, dune_top - 30});
    const handle<big_crate> it = barrel;
    run_until(
        [&] {
          const big_crate* rolling = w.get(it);
          return rolling == nullptr || rolling->y > dune_top - 60;
        },
        {from_left ? key::right : key::left}, 240);
    walk_hero_to(*this, from_left ? bed_left - 128 : bed_right + 128, 8, 120);
  }

  // Pushes in each barrel as it comes, once he is over the last. Gives the barrels that it took
  // until he has as much health left as that, or -1.
  int fight(int down_to = 0) {
    for (int barrel = 0; barrel < 20; ++barrel) {
      const boss14* him = w.first<boss14>();
      if (him == nullptr || him->boss_health <= down_to) return barrel;
      if (hero().dead) return -1;
      if (run_until([&] { return waiting_barrel() != nullptr && !w.first<boss14>()->hurt; }, {},
                    400) < 0) {
        return -1;
      }
      const int health = him->boss_health;
      push_in(*waiting_barrel());
      run_until(
          [&] {
            const boss14* still = w.first<boss14>();
            return still == nullptr || still->boss_health < health;
          },
          {}, 400);
    }
    return -1;
  }
};

TEST(boss14, is_beaten_on_his_beach_by_keys_in_either_mode_and_a_retry_skips_his_talk) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    down_under beach(hard);
    drop_hero_at(beach, {22 * 32, down_under::dune_top - 30});
    ASSERT_GE(beach.run_until([&] { return globals(beach.w).dialog_box_open; }, {}, 300), 0);
    EXPECT_GE(read_the_talk(beach), 11);
    ASSERT_GE(beach.run_until([&] { return beach.the<boss14>().go; }, {}, 60), 0);
    ASSERT_GE(beach.fight(3), 0);
    EXPECT_FALSE(beach.hero().dead);

    ASSERT_GE(die_and_come_back<boss14>(beach, 5), 0);
    beach.emerge();
    drop_hero_at(beach, {22 * 32, down_under::dune_top - 30});
    ASSERT_GE(beach.run_until([&] { return beach.the<boss14>().go; }, {}, 120), 0);
    EXPECT_FALSE(globals(beach.w).dialog_box_open);
    ASSERT_GE(beach.fight(), 0);
    EXPECT_FALSE(beach.w.exists<boss14>());
    EXPECT_FALSE(beach.hero().dead);

    ASSERT_GE(beach.run_until([&] { return beach.w.exists<lock_key>(); }, {}, 80), 0);
    const lock_key& key = beach.the<lock_key>();
    drop_hero_at(beach, {key.x + 16, down_under::dune_top + 20});
    beach.hero().place(key.centre());
    beach.run(90);
    EXPECT_FALSE(beach.w.exists<lock_key>());
    EXPECT_FALSE(beach.w.exists<locked_block>());
  }
}

}  // namespace
}  // namespace quorbel
