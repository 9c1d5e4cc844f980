#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bosses/boss12.h"
#include "bosses/boss12_arena.h"
#include "bosses/boss_hall.h"
#include "bosses/talk.h"
#include "engine/catalogue.h"
#include "frame/accounts.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "mechanics/lock_key.h"
#include "platform/scripted/input_script.h"
#include "stage/hero_body.h"
#include "support/sketch.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Wing Commander Yolk's arena in small, at its real height: its floor's top at y 1600 between two
// tile walls, a cactus under each end of his path, and the hero at the left end of the floor.
struct egg_timer : boss_hall<boss12> {
  static constexpr double floor_y = 1600;
  static constexpr double hover_y = 1240;
  static constexpr double left_cactus = 9 * 32;
  static constexpr double right_cactus = 17 * 32;
  static constexpr double far_right = 27 * 32;  // out of reach of every blast

  explicit egg_timer(bool hard = false, bool heard_it_all = true,
                     operating_system system = operating_system::windows)
      : boss_hall(12, hard, heard_it_all, system) {
    enter(
        "stage Desert\n"
        "mark c boss12_cactus\n"
        "place boss12 400 1240\n"
        "place boss_boundary_left 96 1504\n"
        "place boss_boundary_right 672 1504\n" +
        sketch(40, {"#............................#", "#............................#",
                    "#............................#", "#............................#",
                    "#............................#", "#............................#",
                    "#............................#", "#............................#",
                    "#............................#", "#S.......c.......c...........#",
                    "##############################", "##############################"}));
  }

  boss12& yolk() { return the_boss(); }
  hero_body& hero() { return the<hero_body>(); }

  boss12_cactus& cactus_at(double left) {
    for (boss12_cactus& each : w.all<boss12_cactus>()) {
      if (each.x == left) return each;
    }
    throw std::logic_error("no cactus there");
  }

  // Draws him over the nearer cactus and, once he has dropped a bomb on it, steps well out of the
  // way. Gives the frames from that drop to his hit, or -1.
  int hit_once() {
    boss12& him = yolk();
    for (int run = 0; run < 4; ++run) {
      const double target =
          std::abs(him.middle() - left_cactus - 32) < std::abs(him.middle() - right_cactus - 32)
              ? left_cactus + 32
              : right_cactus + 32;
      hero().x = target + (him.middle() > target ? -30 : 30);
      if (run_until([&] { return w.exists<boss12_bomb>(); }, {}, 900) < 0) return -1;
      if (std::abs(him.middle() - target) > 40) {
        run_until([&] { return !w.exists<boss12_bomb>() && !w.exists<boss12_explosion>(); }, {},
                  300);
        continue;
      }
      hero().x = far_right;
      return run_until([&] { return !w.exists<boss12>() || him.hurt; }, {}, 300);
    }
    return -1;
  }
};

TEST(boss12, talks_once_and_after_the_heros_death_fights_at_once_in_either_mode) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    egg_timer room(hard, /*heard_it_all=*/false);
    room.emerge();
    EXPECT_GT(room.run_until([&] { return globals(room.w).dialog_box_open; }), 41);
    EXPECT_GE(read_the_talk(room), 8);
    ASSERT_GE(room.run_until([&] { return room.yolk().go; }), 0);
    EXPECT_TRUE(globals(room.w).boss_dialog_read[12]);
    EXPECT_EQ(room.yolk().boss_health, 4);
    ASSERT_GE(room.hit_once(), 0);
    EXPECT_EQ(room.yolk().boss_health, 3);

    room.hero().kill_hero(room.w);
    room.run(200);
    ASSERT_EQ(room.yolk().boss_health, 4);
    EXPECT_GE(room.until_fight(), 0);
    EXPECT_FALSE(globals(room.w).dialog_box_open);
    EXPECT_GE(room.hit_once(), 0);
    EXPECT_EQ(room.yolk().boss_health, 3);
  }
}

TEST(boss12, fights_the_possum_without_a_word) {
  egg_timer room(false, /*heard_it_all=*/false);
  globals(room.w).possum_mode = true;
  EXPECT_GE(room.until_fight(), 0);
  EXPECT_FALSE(room.yolk().dialog_complete);
  EXPECT_FALSE(globals(room.w).dialog_box_open);
}

// He follows at a walk, never up or down, and holds still from the start of a bomb run until two
// seconds after its drop.
TEST(boss12, follows_the_hero_sideways_and_holds_still_through_a_bomb_run) {
  egg_timer room;
  room.until_fight();
  boss12& him = room.yolk();
  EXPECT_LE(room.run_until([&] { return him.stopped; }, {}, 20), 6);
  EXPECT_EQ(him.sprite, "spr_boss12_drop_bomb"_sprite);
  const double held_at = him.x;
  room.hero().x = egg_timer::far_right;
  EXPECT_EQ(room.run_until([&] { return room.w.exists<boss12_bomb>(); }, {}, 60), 48);
  const auto& bomb = room.the<boss12_bomb>();
  EXPECT_EQ(bomb.x, him.x + 48);
  EXPECT_NEAR(bomb.y, him.y + 32, units(16));
  EXPECT_EQ(bomb.depth, him.depth + 1);
  EXPECT_EQ(him.sprite, "spr_boss12_surprised"_sprite);
  room.run(119);
  EXPECT_TRUE(him.stopped);
  EXPECT_EQ(him.x, held_at);
  room.run(30);
  EXPECT_FALSE(him.stopped);
  EXPECT_NEAR(him.x, held_at + 30 * units(12), 1e-6);
  EXPECT_EQ(him.y, egg_timer::hover_y);

  // At his bound he stands, though the hero is further still.
  room.run(400);
  EXPECT_LE(him.x, 672 + units(12));
  EXPECT_GT(him.x, 672 - units(12));
  EXPECT_EQ(him.y, egg_timer::hover_y);
}

// A cactus thrown up where he is not rises its full eight tiles, waits, goes back, and can be
// thrown again once it has settled.
TEST(boss12, a_cactus_rises_eight_tiles_waits_and_sinks_back_and_rises_again) {
  egg_timer room;
  room.emerge();
  boss12_cactus& cactus = room.cactus_at(egg_timer::left_cactus);
  const double home = cactus.y;
  EXPECT_EQ(home, egg_timer::floor_y - cactus.height());
  cactus.raise(room.w);
  double highest = home;
  int at_top = 0;
  for (int frame = 0; frame < 120; ++frame) {
    room.run(1);
    highest = std::min(highest, cactus.y);
    at_top += cactus.y == home - 256 ? 1 : 0;
  }
  EXPECT_EQ(highest, home - 256);
  EXPECT_GE(at_top, 12);
  EXPECT_EQ(cactus.y, home);
  EXPECT_FALSE(cactus.go);
  cactus.raise(room.w);
  room.run(10);
  EXPECT_LT(cactus.y, home);
}

// Every hit of a cactus, and at his last health the sweep and the bombs every 48 frames, until he
// bursts: the key goes down to the floor, the cacti sink, and nothing he leaves stays for ever.
TEST(boss12, four_cacti_crack_him_and_what_he_leaves_clears_away_in_either_mode) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    egg_timer room(hard, /*heard_it_all=*/true, operating_system::xbox_one);
    accounts(room.w).active_user = 1;
    room.until_fight();
    boss12& him = room.yolk();
    for (int hit = 1; hit <= 2; ++hit) {
      ASSERT_GE(room.hit_once(), 0) << hit;
      EXPECT_EQ(him.boss_health, 4 - hit);
      EXPECT_EQ(him.sprite, "spr_boss12_hurt"_sprite);
      EXPECT_EQ(room.run_until([&] { return !him.hurt; }, {}, 100), 60);
      EXPECT_EQ(him.sprite, "spr_boss12"_sprite);
    }

    // The third hit leaves him drifting as he was, then he sweeps away from the hero.
    ASSERT_GE(room.hit_once(), 0);
    EXPECT_TRUE(him.angry());
    EXPECT_TRUE(him.left);  // the hero is to his right
    const double drift = him.hspeed;
    room.run(30);
    EXPECT_EQ(him.hspeed, drift);
    room.run_until([&] { return !him.hurt; }, {}, 100);
    EXPECT_EQ(him.sprite, "spr_boss12_angry"_sprite);
    room.run(1);
    EXPECT_NEAR(him.hspeed, -units(18), 1e-9);

    std::vector<int> drops;
    for (int frame = 0; frame < 100; ++frame) {
      const int before = room.count("boss12_bomb");
      room.run(1);
      if (room.count("boss12_bomb") > before) drops.push_back(frame);
    }
    ASSERT_EQ(drops.size(), 2);
    EXPECT_LE(drops[0], 48);
    EXPECT_EQ(drops[1] - drops[0], 48);
    EXPECT_GT(room.count("puff"), 0);

    // Bombs fall wherever he is, and sooner or later one throws a cactus into him. The hero waits
    // at the far end, past every blast.
    room.hero().x = 40;
    double least_x = him.x;
    double most_x = him.x;
    const int to_the_end = room.run_until(
        [&] {
          if (!room.w.exists<boss12>()) return true;
          least_x = std::min(least_x, him.x);
          most_x = std::max(most_x, him.x);
          return false;
        },
        {}, 3000);
    ASSERT_GE(to_the_end, 0);
    EXPECT_LT(least_x, 96);
    EXPECT_GT(most_x, 672);
    EXPECT_EQ(room.count("boss12_bomb"), 0);
    EXPECT_FALSE(room.hero().dead);
    EXPECT_THAT(room.devices.xbox()->calls, Contains("achievement 1 6 100"));

    const instance& remains = room.the("boss12_dead");
    const point at = remains.position();
    EXPECT_EQ(at.y, egg_timer::hover_y);
    EXPECT_EQ(room.run_until([&] { return room.w.exists<lock_key>(); }, {}, 80), 60);
    EXPECT_EQ(room.count("boss12_dead"), 0);
    EXPECT_EQ(room.count("boss12_gibs"), 10);
    auto& key = room.the<lock_key>();
    EXPECT_EQ(key.x, at.x + 64 - 16);
    room.run(18);
    EXPECT_EQ(key.y, 1536);
    room.run(60);
    EXPECT_NE(key.y, 1536);  // bobbing again

    room.run(200);
    for (const boss12_cactus& cactus : room.w.all<boss12_cactus>()) {
      EXPECT_EQ(cactus.y, egg_timer::floor_y - cactus.height() + 64);
    }
    EXPECT_EQ(room.count("boss12_gibs"), 0);
    EXPECT_EQ(room.count("boss12_explosion"), 0);
  }
}

TEST(boss12, bombs_still_falling_when_he_bursts_go_with_him) {
  egg_timer room;
  room.until_fight();
  boss12& him = room.yolk();
  for (int hit = 1; hit <= 3; ++hit) ASSERT_GE(room.hit_once(), 0);
  room.hero().x = 40;
  room.run_until([&] { return room.count("boss12_bomb") >= 2; }, {}, 200);
  him.boss_health = 1;
  him.hurt = false;
  boss12_cactus& cactus = room.cactus_at(egg_timer::left_cactus);
  cactus.place({him.x, him.y + 100});
  cactus.raise(room.w);
  room.run(2);
  EXPECT_FALSE(room.w.exists<boss12>());
  EXPECT_EQ(room.count("boss12_bomb"), 0);
}

// A blast burns out with its flames, and harms only while they are bright.
TEST(boss12, a_blast_ends_with_its_flames) {
  egg_timer room;
  room.emerge();
  auto& blast = room.w.create<boss12_explosion>({400, 1400}, 300);
  EXPECT_TRUE(blast.deadly());
  const int frames = room.run_until([&] { return !room.w.exists<boss12_explosion>(); }, {}, 120);
  EXPECT_GT(frames, 20);
  EXPECT_LT(frames, 40);
}

TEST(boss12, its_remains_report_the_console_achievements) {
  egg_timer room(false, true, operating_system::ps4);
  room.emerge();
  room.w.create<boss12_dead>({400, 1240}, 300);
  EXPECT_THAT(room.devices.playstation()->calls, ElementsAre("trophy 0 5"));
}

// His day's own stage, played by its person's keys: the egg is beaten and the child reached in
// either mode, since he and his arena are the same in both.
TEST(boss12, hourglass_falls_is_won_by_a_persons_keys_in_either_mode) {
  const input_script route =
      read_input_script(persons_route_path(test_rooms()->plan("Level296")->file));
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    test_game game;
    globals(game.w).hard_mode = hard;
    game.w.enter_room("Level296");
    ASSERT_TRUE(game.w.exists<boss12>());
    int frames = 0;
    for (input_playback playback(route); !playback.finished(); ++frames) {
      game.run(1, playback.next());
    }
    EXPECT_GT(frames, 3000);
    EXPECT_FALSE(game.w.exists<boss12>());
    EXPECT_FALSE(game.w.exists<lock_key>());
    EXPECT_TRUE(globals(game.w).stage_clear);
  }
}

}  // namespace
}  // namespace quorbel
