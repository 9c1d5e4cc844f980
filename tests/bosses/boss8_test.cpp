#include <gtest/gtest.h>

#include "bosses/boss8.h"
#include "bosses/boss_hall.h"
#include "bosses/talk.h"
#include "enemies/bouncing_gib.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "mechanics/lock_key.h"
#include "mechanics/switch_blocks.h"
#include "stage/hero_body.h"
#include "support/sketch.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// Maureen's arena, where her keys fall: her floor's top at y 736, under the line of her keys, and
// her trapdoor of three locked blocks over spikes against its right wall. The hero waits in a nook
// at its left, out of her way. She rises four tiles and more when she is thrown, so the ceiling
// lies high.
struct maureen_room : boss_hall<boss8> {
  static constexpr double hole_x = 23 * 32;

  explicit maureen_room(bool hard = false, bool heard_it_all = true)
      : boss_hall(8, hard, heard_it_all) {
    enter(
        "stage Jungle alt\n"
        "mark B boss8\n"
        "mark h locked_block lock_number=1 boss_hole_sensor=true\n" +
        sketch(10, {"############################", "#.........................##",
                    "#.........................##", "#.........................##",
                    "#.........................##", "#.........................##",
                    "#.........................##", "#.........................##",
                    "#.........................##", "#.........................##",
                    "#.........................##", "#.#.......................##",
                    "#S#.........B.............##", "#######################hhh##",
                    "#######################...##", "#######################...##",
                    "#######################^^^##", "############################"}));
  }

  boss8& maureen() { return the_boss(); }

  lock_key* key_of(int number) {
    for (lock_key& key : w.all<lock_key>()) {
      if (key.key_number == number) return &key;
    }
    return nullptr;
  }

  // Takes her key and waits for her next hurt landing, or for her end. Gives the frames that it
  // took.
  int hit_once() {
    lock_key* key = key_of(boss8::lid_lock);
    if (key == nullptr) return -1;
    key->collect_key(w);
    if (run_until([&] { return !w.exists<boss8>() || maureen().hurt; }, {}, 1500) < 0) return -3;
    return run_until([&] { return !w.exists<boss8>() || !maureen().hurt; }, {}, 300);
  }
};

TEST(boss8, talks_once_after_his_landing_and_on_a_retry_fights_at_once) {
  for (const bool hard : {false, true}) {
    maureen_room room(hard, /*heard_it_all=*/false);
    room.emerge();
    EXPECT_GT(room.run_until([&] { return globals(room.w).dialog_box_open; }), 41);
    const int pages = read_the_talk(room);
    EXPECT_GE(pages, 8);  // a long speech takes two pages
    EXPECT_GE(room.run_until([&] { return room.maureen().go; }), 0);
    EXPECT_TRUE(globals(room.w).boss_dialog_read[8]);
    ASSERT_GE(room.hit_once(), 0);

    room.the<hero_body>().kill_hero(room.w);
    room.run(200);
    ASSERT_EQ(room.maureen().boss_health, hard ? 5 : 3);
    EXPECT_GE(room.until_fight(), 0);
    EXPECT_FALSE(globals(room.w).dialog_box_open);
    EXPECT_GE(room.hit_once(), 0);
    EXPECT_EQ(room.maureen().boss_health, hard ? 4 : 2);
  }
}

TEST(boss8, fights_the_possum_without_a_word) {
  maureen_room room(false, /*heard_it_all=*/false);
  globals(room.w).possum_mode = true;
  room.emerge();
  EXPECT_GE(room.run_until([&] { return room.maureen().go; }), 0);
  EXPECT_FALSE(globals(room.w).dialog_box_open);
}

// At 2.1 or 2.5 pixels a frame she would step over a test for one point at most steps. Her first
// key lies where the arena is built for it; each new one somewhere along the same line.
TEST(boss8, drops_through_her_lid_at_either_pace_and_lands_on_it_closed) {
  for (const bool hard : {false, true}) {
    for (const double offset : {0.0, 0.4, 0.8, 1.2, 1.6, 2.0, 2.4}) {
      SCOPED_TRACE(testing::Message() << hard << " " << offset);
      maureen_room room(hard);
      room.until_fight();
      boss8& her = room.maureen();
      her.x += offset;
      lock_key* first = room.key_of(boss8::lid_lock);
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(first->position(), (point{496, 672}));

      first->collect_key(room.w);
      ASSERT_GT(room.run_until([&] { return her.hurt; }, {}, 1500), 0);
      EXPECT_EQ(her.x, maureen_room::hole_x);
      EXPECT_EQ(her.boss_health, hard ? 4 : 2);
      EXPECT_EQ(room.key_of(boss8::lid_lock), nullptr);

      EXPECT_GT(room.run_until([&] { return !her.hurt; }, {}, 300), 0);
      EXPECT_EQ(her.y, her.starting_y);
      for (const locked_block& lid : room.w.all<locked_block>()) EXPECT_FALSE(lid.passable());
      const lock_key* next = room.key_of(boss8::lid_lock);
      ASSERT_NE(next, nullptr);
      EXPECT_EQ(next->y, 672);
      EXPECT_GE(next->x, 276);
      EXPECT_LE(next->x, 716);
      room.run(2);
      EXPECT_NE(her.hspeed, 0);
    }
  }
}

TEST(boss8, comes_back_down_after_a_hit_away_from_her_pit) {
  maureen_room room;
  room.until_fight();
  boss8& her = room.maureen();
  instance& spike = room.w.create("spikes", {her.x - 40, 736 - 32}, 0);
  ASSERT_GE(room.run_until([&] { return her.hurt; }, {}, 60), 0);
  room.w.remove(spike);
  EXPECT_LT(her.vspeed, 0);
  EXPECT_GT(room.run_until([&] { return !her.hurt; }, {}, 200), 30);
  EXPECT_EQ(her.y, her.starting_y);
  EXPECT_NE(room.key_of(boss8::lid_lock), nullptr);
}

// Her last landing makes no key of her own: the jelly that she leaves bursts a second later into
// gibs and the key to the way out, measured down from its top by its width.
TEST(boss8, goes_down_in_three_hits_or_five_and_bursts_into_jelly_and_the_way_out) {
  for (const bool hard : {false, true}) {
    maureen_room room(hard);
    room.until_fight();
    for (int hit = 0; hit < (hard ? 5 : 3); ++hit) ASSERT_GE(room.hit_once(), 0) << hit;
    EXPECT_FALSE(room.w.exists<boss8>());
    ASSERT_EQ(room.count("boss8_dead"), 1);
    EXPECT_EQ(room.w.count<lock_key>(), 0);
    const instance& remains = room.the("boss8_dead");
    room.run(20);
    const point corner = remains.position();
    const double half = remains.width() / 2 - 16;

    ASSERT_GE(room.run_until([&] { return room.w.count<lock_key>() > 0; }, {}, 60), 0);
    EXPECT_EQ(room.count("boss8_dead"), 0);
    EXPECT_EQ(room.count("boss8_gibs"), 10);
    const lock_key* way_out = room.key_of(0);
    ASSERT_NE(way_out, nullptr);
    EXPECT_NEAR(way_out->x, corner.x + half, 0.01);
    EXPECT_NEAR(way_out->y, corner.y + half, 8.01);  // it bobs at once
    room.run(400);
    EXPECT_EQ(room.count("boss8_gibs"), 0);
  }
}

// Every 30 frames from the moment she is made, whether she fights or not, while she walks: about
// one heart in sixteen is too small to bounce on, and rises until the ceiling stops it.
TEST(boss8, lets_a_heart_rise_every_30_frames_and_one_in_sixteen_is_small) {
  maureen_room room;
  EXPECT_EQ(room.count("boss8_heart"), 0);
  room.run(30);
  EXPECT_EQ(room.count("boss8_heart") + room.count("boss8_small_heart"), 1);

  // A release is the one frame in thirty in which a heart of either size appears.
  int hearts = 0;
  int small = 0;
  for (int frame = 0; frame < 480 * 30; ++frame) {
    const int small_before = room.count("boss8_small_heart");
    const int big_before = room.count("boss8_heart");
    room.run(1);
    small += room.count("boss8_small_heart") > small_before;
    hearts +=
        room.count("boss8_heart") > big_before || room.count("boss8_small_heart") > small_before;
  }
  EXPECT_GT(hearts, 470);
  EXPECT_GT(small, hearts / 40);
  EXPECT_LT(small, hearts / 9);

  room.maureen().sprite = "spr_boss8_turn"_sprite;
  const int waiting = room.count("boss8_heart") + room.count("boss8_small_heart");
  room.run(31);
  EXPECT_LE(room.count("boss8_heart") + room.count("boss8_small_heart"), waiting);
}

TEST(boss8_small_heart, rises_untouchable_until_the_ceiling_stops_it) {
  maureen_room room;
  room.emerge();
  auto& him = room.the<hero_body>();
  auto& heart = room.w.create<boss8_small_heart>({him.x - 19, him.y - 60}, 0);
  heart.vspeed = -units(15);
  const double before = him.vspeed;
  room.run(3);
  EXPECT_EQ(him.vspeed, before);
  EXPECT_GT(room.run_until([&] { return !room.w.exists<boss8_small_heart>(); }, {}, 400), 100);
}

}  // namespace
}  // namespace quorbel
