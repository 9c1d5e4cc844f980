#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "bosses/boss13.h"
#include "bosses/boss13_water.h"
#include "bosses/boss_button.h"
#include "bosses/boss_hall.h"
#include "bosses/by_keys.h"
#include "bosses/talk.h"
#include "engine/catalogue.h"
#include "frame/accounts.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "mechanics/crates.h"
#include "mechanics/float_crate.h"
#include "mechanics/lock_key.h"
#include "platform/scripted/input_script.h"
#include "stage/hero_body.h"
#include "support/sketch.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Duke Doughbury's basin in small: a floor whose top is at y 640, with the slime under it 48 px
// down, and a step two tiles high at the left end, where the hero stands beside the arena's two
// buttons, out of reach of the train's hops.
struct basin : boss_hall<boss13> {
  static constexpr double floor_y = 20 * 32;
  static constexpr double step_x = 80;                 // the hero's place on the step
  static constexpr double first_button = 7 * 32 + 32;  // middles
  static constexpr double second_button = 9 * 32 + 32;

  explicit basin(bool hard = false, bool heard_it_all = true,
                 operating_system system = operating_system::windows,
                 const std::string& stage = "Sewer alt", const std::string& more = "",
                 const std::string& name = "Test")
      : boss_hall(13, hard, heard_it_all, system) {
    enter("stage " + stage +
              "\n"
              "mark B boss13\n"
              "mark a boss_button button_number=1 boss=13\n"
              "mark b boss_button button_number=2 boss=13\n"
              "place boss13_water 192 688 wide=33 high=3\n" +
              more +
              sketch(17, {"#......................................#",
                          "#.S....................................#",
                          "######.................................#",
                          "######.a.b....................B........#",
                          "########################################",
                          "########################################",
                          "########################################"}),
          name);
  }

  boss13& duke() { return the_boss(); }
  boss13_water& slime() { return the<boss13_water>(); }
  hero_body& hero() { return the<hero_body>(); }

  // A crate on the button until it goes down, as the hero would stand on it.
  void press(int number) {
    for (boss_button& button : w.all<boss_button>()) {
      if (button.button_number != number || button.hide) continue;
      crate& weight = w.create<crate>({button.x + 16, button.y - 40}, 0);
      run_until([&] { return button.hide; }, {}, 120);
      w.remove(weight);
    }
  }

  // By the keys: down off the step onto a button, and straight back up before the slime comes.
  void press_by_keys(double button) {
    walk_hero_to(*this, button);
    run(10, {key::left, key::space});
    run(4, {key::left});
    run(10, {key::left, key::space});
    run_until([&] { return hero().on_ground; }, {key::left}, 60);
    walk_hero_to(*this, step_x);
  }

  // Presses a group and waits until the slime is down again. Gives whether he was hit.
  bool soak_once(int number) {
    const int before = duke().boss_health;
    press(number);
    run_until([&] { return slime().up; }, {}, 60);
    run_until([&] { return !w.exists<boss13>() || !slime().up; }, {}, 400);
    return !w.exists<boss13>() || duke().boss_health < before;
  }
};

TEST(boss13, talks_ten_speeches_once_and_after_the_heros_death_fights_at_once) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    basin room(hard, /*heard_it_all=*/false);
    room.emerge();
    EXPECT_GT(room.run_until([&] { return globals(room.w).dialog_box_open; }), 41);
    EXPECT_GE(read_the_talk(room), 10);
    ASSERT_GE(room.run_until([&] { return room.duke().go; }), 0);
    EXPECT_TRUE(globals(room.w).boss_dialog_read[13]);
    EXPECT_EQ(room.duke().boss_health, 4);
    EXPECT_TRUE(room.soak_once(1));
    EXPECT_EQ(room.duke().boss_health, 3);

    ASSERT_GE(die_and_come_back<boss13>(room, 4), 0);
    EXPECT_GE(room.until_fight(), 0);
    EXPECT_FALSE(globals(room.w).dialog_box_open);
  }
}

// The slices hop 42, 78 and 114 frames after the fight starts, two hops each way; at the turn the
// train is mirrored so that the leading slice is in front again, 12 px ahead of the next. At sea
// the same hops rise more than twice as high and last longer, while the waits between them stay.
TEST(boss13, hops_twice_each_way_as_a_train_whose_leader_stays_in_front) {
  for (const auto& [stage, least_rise, most_rise] :
       {std::tuple{"Sewer alt", 220.0, 250.0}, {"Sea", 450.0, 510.0}}) {
    SCOPED_TRACE(stage);
    basin room(false, true, operating_system::windows, stage);
    room.until_fight();
    boss13& duke = room.duke();
    auto& second = *room.w.get(duke.slice2);
    auto& heel = *room.w.get(duke.slice3);
    // The start counts its first frame in the pass that starts it.
    EXPECT_EQ(room.run_until([&] { return duke.hopping; }), 42 - 1);
    std::vector<int> starts;
    double highest = duke.y;
    for (int frame = 0; frame < 600 && !(frame > 1 && duke.on_ground); ++frame) {
      highest = std::min(highest, duke.y);
      if (starts.empty() && second.hopping) starts.push_back(frame);
      if (starts.size() == 1 && heel.hopping) starts.push_back(frame);
      room.run(1);
    }
    EXPECT_EQ(starts, (std::vector<int>{36, 72}));
    EXPECT_GT(duke.start_y - highest, least_rise);
    EXPECT_LT(duke.start_y - highest, most_rise);
    EXPECT_EQ(duke.sprite, "spr_boss13_slice1_left_crouch"_sprite);
    EXPECT_EQ(room.run_until([&] { return duke.hopping; }, {}, 200), 108);

    if (stage != std::string("Sewer alt")) continue;

    // The second hop was the last this way: the turn comes 120 frames after it lands.
    room.run_until([&] { return !duke.on_ground; });
    room.run_until([&] { return duke.on_ground; }, {}, 600);
    EXPECT_EQ(duke.hops, 2);
    EXPECT_EQ(room.run_until([&] { return !duke.left; }, {}, 300), 120);
    room.run(24);
    EXPECT_GT(duke.x, second.x);
    EXPECT_NEAR(duke.x - second.x, 12, 0.5);
    EXPECT_NEAR(second.x - heel.x, 12, 0.5);
    EXPECT_EQ(room.run_until([&] { return duke.hopping; }, {}, 300), 180 - 120 - 24);
    EXPECT_GT(duke.hspeed, 0);
  }
}

// One soaking a rise: the slime that reaches him costs a health once, however long it touches, and
// none counts again until it has drained; a press while it is up is lost. Meanwhile the three
// slices reel 80 px up in their hurt looks, hopping on, and show again 30 frames after the hit.
TEST(boss13, each_rise_of_the_slime_soaks_him_once_and_a_press_while_it_is_up_is_lost) {
  basin room;
  room.until_fight();
  boss13& duke = room.duke();
  boss13_water& slime = room.slime();
  room.press(1);
  EXPECT_EQ(room.run_until([&] { return slime.up; }, {}, 60), 24);
  const int hit = room.run_until([&] { return duke.hurt; }, {}, 200);
  ASSERT_GE(hit, 0);
  EXPECT_EQ(duke.boss_health, 3);
  EXPECT_TRUE(duke.invincible);
  EXPECT_TRUE(duke.flash_white);
  EXPECT_EQ(room.count("boss13_hurt"), 3);

  const auto& offset = *room.w.get(duke.hurt_pos);
  double lift = 0;
  const int shown = room.run_until([&] {
    lift = std::max(lift, -offset.y);
    return !duke.hurt_jump;
  });
  EXPECT_EQ(shown, 30);
  EXPECT_EQ(lift, 80);
  EXPECT_EQ(room.count("boss13_hurt"), 0);

  // The other group, pressed while the slime still stands, neither keeps it up nor brings it back.
  room.press(2);
  const int drained = room.run_until([&] { return !slime.up; }, {}, 400);
  EXPECT_FALSE(duke.invincible);
  EXPECT_FALSE(duke.hurt);
  room.run(300);
  EXPECT_FALSE(slime.up);
  EXPECT_EQ(slime.y, slime.start_y);
  EXPECT_EQ(duke.boss_health, 3);
  EXPECT_GT(drained, 100);

  // The first group, raised by the second, lets it in again, and it counts again.
  EXPECT_TRUE(room.soak_once(1));
  EXPECT_EQ(duke.boss_health, 2);
}

// A narrow pool under the back of the train reaches the other two slices but not the Duke's.
TEST(boss13, slime_under_the_slices_behind_him_does_him_no_harm) {
  basin room;
  room.until_fight();
  boss13& duke = room.duke();
  auto& pool = room.w.create<boss13_water>({duke.x + 122, basin::floor_y - 40}, 0);
  pool.xscale = 0.5;
  room.run(3);
  EXPECT_TRUE(room.w.get(duke.slice3)->overlaps(pool));
  EXPECT_EQ(duke.boss_health, 4);
  EXPECT_FALSE(duke.hurt);
}

// The rise and the fall of the slime take every float crate in the room with them at once; only
// on the crates' own day do they ride its height.
TEST(boss13, the_slime_carries_every_float_crate_in_the_room_while_it_moves) {
  for (const auto& [day, follows] : {std::pair{"Level30", true}, {"Level169", false}}) {
    SCOPED_TRACE(day);
    basin room(false, true, operating_system::windows, "Sewer alt", "place float_crate 96 300\n",
               day);
    room.emerge();
    auto& crate = room.the<float_crate>();
    room.slime().call_rise(1);
    room.run(2);
    EXPECT_TRUE(crate.water_moving);
    room.run(60);
    EXPECT_NEAR(crate.y, follows ? room.slime().y - 14 : 300, 4.01);
    room.run(100);
    EXPECT_FALSE(crate.water_moving);
    room.run(40);
    EXPECT_TRUE(crate.water_moving);  // it drains
    room.run(70);
    EXPECT_FALSE(crate.water_moving);
    EXPECT_FALSE(room.slime().up);
  }
}

// Four soakings in either mode, through the buttons by turns: the slices fall apart where they
// stand, the buttons sink for good, and 132 frames later the three remains burst into 21 crumbs
// and the Duke's leaves the key, measured down by its width.
TEST(boss13, four_soakings_break_up_the_loaf_in_either_mode) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    basin room(hard, true, operating_system::ps4);
    room.until_fight();
    for (int round = 0; room.w.exists<boss13>() && round < 8; ++round) {
      EXPECT_TRUE(room.soak_once(round % 2 + 1)) << round;
    }
    ASSERT_FALSE(room.w.exists<boss13>());
    EXPECT_EQ(room.count("boss13_slice"), 0);
    EXPECT_EQ(room.count("boss13_outline"), 0);
    for (const boss_button& button : room.w.all<boss_button>()) EXPECT_TRUE(button.hide);
    ASSERT_EQ(room.count("boss13_dead"), 3);
    EXPECT_EQ(room.count("boss13_dead_slice"), 2);
    EXPECT_TRUE(room.heard("snd_sizzle"_sound));
    EXPECT_TRUE(room.devices.playstation()->calls.empty());  // not until they burst
    room.run(132);
    EXPECT_THAT(room.devices.playstation()->calls, ElementsAre("trophy 0 6"));
    EXPECT_EQ(room.count("lock_key"), 1);
  }
}

TEST(boss13, its_remains_smoke_then_burst_into_crumbs_and_leave_one_key) {
  basin room(false, true, operating_system::xbox_one);
  accounts(room.w).active_user = 1;
  room.emerge();
  auto& remains = room.w.create<boss13_dead>({400, 512}, 300);
  room.w.create<boss13_dead_slice>({412, 512}, 301);
  room.w.create<boss13_dead_slice>({424, 512}, 302);
  room.run(13);
  EXPECT_EQ(room.count("puff"), 24);
  const point at = remains.position();
  EXPECT_EQ(room.run_until([&] { return room.w.exists<lock_key>(); }, {}, 200), 132 - 13);
  EXPECT_EQ(room.count("lock_key"), 1);
  const auto& key = room.the<lock_key>();
  EXPECT_EQ(key.x, at.x + 64 - 16);
  EXPECT_EQ(key.y, at.y + 64 - 16);
  EXPECT_EQ(room.count("boss13_dead"), 0);
  EXPECT_EQ(room.count("boss13_gibs"), 21);
  EXPECT_THAT(room.devices.xbox()->calls, Contains("achievement 1 7 100"));
  room.run(200);
  EXPECT_EQ(room.count("boss13_gibs"), 0);
}

// A crumb that falls through the slime splashes once, and falls on.
TEST(boss13, a_crumb_splashes_once_in_the_slime) {
  basin room;
  room.emerge();
  room.slime().call_rise(1);
  room.run(130);
  room.forget_sounds();
  auto& crumb = room.w.create<boss13_gibs>({600, 600}, 300);
  crumb.vspeed = 4;
  crumb.hspeed = 0;
  room.run(1);
  EXPECT_TRUE(room.heard("snd_splash"_sound));
  room.forget_sounds();
  room.run(6);
  EXPECT_FALSE(room.heard("snd_splash"_sound));
}

// The whole fight by the keys, in either mode: a death in the slime brings the Duke back whole and
// fighting at once, and then four presses by turns from the step break him up, and the key is his
// once the slime has drained.
TEST(boss13, is_beaten_by_keys_after_a_death_in_the_slime_in_either_mode) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    basin room(hard);
    room.until_fight();
    walk_hero_to(room, basin::second_button);
    room.press(1);
    const auto first = room.duke().serial();
    ASSERT_GE(room.run_until(
                  [&] {
                    const hero_body* him = room.w.first<hero_body>();
                    return him == nullptr || him->dead;
                  },
                  {}, 200),
              0);
    ASSERT_GE(room.run_until(
                  [&] {
                    const boss13* again = room.w.first<boss13>();
                    return again != nullptr && again->serial() != first &&
                           room.w.exists<hero_body>();
                  },
                  {}, 600),
              0);
    EXPECT_EQ(room.duke().boss_health, 4);
    ASSERT_GE(room.until_fight(), 0);

    const int rounds = fight_between_buttons<boss13>(
        room, basin::first_button, basin::second_button,
        [&](double button) { room.press_by_keys(button); }, 300);
    EXPECT_EQ(rounds, 4);
    EXPECT_FALSE(room.hero().dead);
    ASSERT_GE(room.run_until([&] { return room.w.exists<lock_key>(); }, {}, 300), 0);
    room.run_until([&] { return !room.slime().up; }, {}, 300);
    const point key = room.the<lock_key>().centre();
    walk_hero_to(room, key.x, 6, 600);
    room.forget_sounds();
    room.run(30, {key::space});
    EXPECT_TRUE(room.heard("snd_unlock"_sound));
    EXPECT_FALSE(room.hero().dead);
  }
}

TEST(boss13, fights_the_possum_without_a_word) {
  basin room(false, /*heard_it_all=*/false);
  globals(room.w).possum_mode = true;
  EXPECT_GE(room.until_fight(), 0);
  EXPECT_FALSE(room.duke().dialog_complete);
}

// His day's own stage, played by its fastest keys: the loaf is broken up, its key taken and the
// child reached, in either mode, since he and his tank are the same in both.
TEST(boss13, overflow_tower_is_won_by_its_keys_in_either_mode) {
  const input_script route = read_input_script(route_path(test_rooms()->plan("Level169")->file));
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    test_game game;
    globals(game.w).hard_mode = hard;
    game.w.enter_room("Level169");
    ASSERT_TRUE(game.w.exists<boss13>());
    for (input_playback playback(route); !playback.finished();) game.run(1, playback.next());
    EXPECT_FALSE(game.w.exists<boss13>());
    EXPECT_FALSE(game.w.exists<lock_key>());
    EXPECT_TRUE(globals(game.w).stage_clear);
  }
}

}  // namespace
}  // namespace quorbel
