/*
 * Plays the fight with boss 1 in a small room, from its talk through its hits and its end to the
 * spring that it leaves. Each test builds its own boss_room and takes it through the same order:
 * the hero emerges, the boss sets go, and then hits come from the trapdoor, from spikes or from
 * hit_once. Waits are counted in frames by run_until, whose result below zero means that the
 * awaited thing never came.
 */
#include "bosses/boss1.h"
#include "bosses/boss_room.h"
#include "frame/units.h"
#include "mechanics/lock_key.h"
#include "mechanics/switch_blocks.h"

namespace quorbel {
namespace {

// The count starts once emerge has returned, so the frames that emerge itself runs are not in it.
int until_fight(boss_room& room) {
  room.emerge();
  return room.run_until([&] { return room.the_boss().go; });
}

// Stops at 60 presses, so a box that never closes gives a wrong count and not an endless loop.
int presses_to_close(test_game& game) {
  int presses = 0;
  for (; globals(game.w).dialog_box_open && presses < 60; ++presses) {
    game.run(200);
    game.press(key::space);
  }
  return presses;
}

TEST(boss, talks_once_and_on_a_retry_fights_at_once) {
  boss_room first(false, /*heard_it_all=*/false);
  first.emerge();
  EXPECT_GT(first.run_until([&] { return globals(first.w).dialog_box_open; }), 41);
  EXPECT_FALSE(first.the_boss().go);
  EXPECT_GT(presses_to_close(first), 4);
  EXPECT_EQ(first.run_until([&] { return first.the_boss().go; }), 12 - 1);  // a frame of the press
  EXPECT_TRUE(globals(first.w).boss_dialog_read[1]);

  boss_room retry(false, /*heard_it_all=*/true);
  const int frames = until_fight(retry);
  EXPECT_FALSE(globals(retry.w).dialog_box_open);
  // The two waits of the talk above without the talk between them: over 41 frames before the box
  // would open, then 12 until go. So 54 to 63 frames pass.
  EXPECT_GE(frames, 42 + 12);
  EXPECT_LT(frames, 42 + 12 + 10);
}

TEST(boss, after_the_heros_death_fights_again_without_a_word_in_either_mode) {
  for (const bool hard : {false, true}) {
    boss_room room(hard, /*heard_it_all=*/false);
    room.emerge();
    room.run_until([&] { return globals(room.w).dialog_box_open; });
    presses_to_close(room);
    room.run_until([&] { return room.the_boss().go; });
    // This hit takes it below full health, so the 5 or 3 expected after the death shows that its
    // health was restored.
    room.hit_once();
    room.the<hero_body>().kill_hero(room.w);
    room.run(200);
    ASSERT_EQ(room.the_boss().boss_health, hard ? 5 : 3);
    room.emerge();
    EXPECT_GE(room.run_until([&] { return room.the_boss().go; }), 0);
    EXPECT_FALSE(globals(room.w).dialog_box_open);
    EXPECT_GE(room.hit_once(), 0);
    EXPECT_EQ(room.the_boss().boss_health, hard ? 4 : 2);
  }
}

// Boss 1 hears the possum out, which takes two pages.
TEST(boss, hears_out_the_possum) {
  boss_room room(false, /*heard_it_all=*/false);
  globals(room.w).possum_mode = true;
  room.emerge();
  EXPECT_GT(room.run_until([&] { return globals(room.w).dialog_box_open; }), 0);
  EXPECT_EQ(presses_to_close(room), 2);
  EXPECT_GE(room.run_until([&] { return room.the_boss().go; }), 0);
}

TEST(boss, takes_no_notice_of_a_hero_more_than_64_pixels_above_its_top) {
  boss_room room;
  room.emerge();
  auto& him = room.the<hero_body>();
  boss& it = room.the_boss();
  for (const auto& [height, seen] : {std::pair{64.0, false}, {63.0, true}}) {
    // Cleared in each round, so that the flag can only come from the one frame run at this height.
    it.has_entered = false;
    it.y = him.y + height;
    room.run(1);
    EXPECT_EQ(it.has_entered, seen) << height;
    it.y = it.starting_y;
  }
}

// At 12 units a frame it covers 2.1 pixels, so at most steps it would never come within one pixel
// of the trapdoor's corner.
TEST(boss1, drops_through_its_trapdoor_whatever_its_step_and_lands_on_the_lid) {
  // Seven starts 0.3 apart spread over one step of 2.1 pixels, so the corner is met at different
  // points of a step. It must still fall at exactly hole_x each time.
  for (const double offset : {0.0, 0.3, 0.6, 0.9, 1.2, 1.5, 1.8}) {
    boss_room room;
    until_fight(room);
    boss& it = room.the_boss();
    it.x += offset;
    room.press(room.button(8));
    const int falls = room.run_until([&] { return it.hurt; }, {}, 1200);
    ASSERT_GT(falls, 0) << offset;
    EXPECT_EQ(it.x, boss_room::hole_x) << offset;
    EXPECT_EQ(it.boss_health, 2);
    EXPECT_TRUE(room.button(9).disable);

    EXPECT_GT(room.run_until([&] { return !it.hurt; }, {}, 300), 0) << offset;
    EXPECT_EQ(it.y, it.starting_y) << offset;
    EXPECT_FALSE(room.the<button_block>().passable());
    EXPECT_FALSE(room.button(9).disable);
    room.run(2);
    EXPECT_NE(it.hspeed, 0) << offset;
  }
}

TEST(boss1, comes_back_down_after_a_hit_away_from_its_pit) {
  boss_room room;
  until_fight(room);
  boss& it = room.the_boss();
  instance& spike = room.w.create("spikes", {it.x - 40, boss_room::floor_y - 32}, 0);
  room.run_until([&] { return it.hurt; }, {}, 60);
  // Taken away at the first touch, so that it cannot be hurt again as it comes down; the health of
  // 2 below counts on a single hit.
  room.w.remove(spike);
  EXPECT_LT(it.vspeed, 0);
  EXPECT_GT(room.run_until([&] { return !it.hurt; }, {}, 200), 30);
  EXPECT_EQ(it.y, it.starting_y);
  EXPECT_EQ(it.boss_health, 2);
  room.run(2);
  EXPECT_NE(it.hspeed, 0);
}

TEST(boss1, goes_down_in_three_hits_or_five_and_leaves_a_spring_a_key_and_its_things) {
  for (const bool hard : {false, true}) {
    boss_room room(hard);
    until_fight(room);
    const int hits = hard ? 5 : 3;
    for (int hit = 0; hit < hits; ++hit) ASSERT_GE(room.hit_once(), 0) << hit;
    EXPECT_FALSE(room.w.exists<boss>());
    EXPECT_EQ(room.count("boss1_dead"), 1);
    EXPECT_EQ(room.count("boss1_glasses") + room.count("boss1_hat"), 2);
    EXPECT_EQ(room.count("boss1_shoe"), 2);
    auto& key = room.the<lock_key>();
    // Noted before the key moves: 37 frames later it hangs 128 pixels, or four tiles, higher.
    const double made_at = key.y;
    room.run(37);
    EXPECT_NEAR(key.y, made_at - 128, 0.5);
    room.run(300);
    for (const char* thing : {"boss1_glasses", "boss1_hat", "boss1_shoe"}) {
      EXPECT_EQ(room.count(thing), 0) << thing;
    }
    for (const boss_button& button : room.w.all<boss_button>()) EXPECT_TRUE(button.hide);
  }
}

TEST(boss1_dead, throws_up_a_hero_who_lands_on_it_once_in_twelve_frames) {
  boss_room room;
  room.emerge();
  auto& spring = room.w.create<boss1_dead>({300, boss_room::floor_y - 88}, 0);
  auto& him = room.the<hero_body>();
  room.run(20);
  him.place({spring.centre().x, spring.bounds().top - 10.0});
  him.vspeed = 6;
  room.run_until([&] { return him.vspeed < 0; }, {}, 10);
  // At 12 units to 2.1 pixels, 72 units throw him up at about 12.6 pixels a frame.
  EXPECT_NEAR(him.vspeed, -units(72), 1);
  EXPECT_TRUE(him.springing);
  EXPECT_TRUE(room.heard("snd_bounce"_sound));
}

}  // namespace
}  // namespace quorbel
