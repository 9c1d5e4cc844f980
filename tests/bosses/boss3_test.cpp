#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "bosses/boss3.h"
#include "bosses/boss3_crusher.h"
#include "bosses/boss_button.h"
#include "bosses/boss_hall.h"
#include "bosses/by_keys.h"
#include "bosses/talk.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "mechanics/crates.h"
#include "mechanics/lock_key.h"
#include "stage/hero_body.h"
#include "support/sketch.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// Mr Crinkle's canteen in small: his floor's top at y 480 between two tile walls, the press hanging
// over its middle, and its two buttons, one for each group, at the right. The hero waits in a nook
// at the left, or, when he is up on the shelf, is never seen.
struct canteen : boss_hall<boss3> {
  static constexpr double right_wall = 27 * 32;

  explicit canteen(bool hard = false, bool heard_it_all = true, bool on_the_shelf = false)
      : boss_hall(3, hard, heard_it_all) {
    enter(
        "stage Office alt\n"
        "mark B boss3\n"
        "mark a boss_button button_number=4 boss=3\n"
        "mark b boss_button button_number=5 boss=3\n"
        "place boss3_crusher 416 136\n" +
        sketch(0, {"############################", "#..........................#",
                   on_the_shelf ? "#......................S...#" : "#..........................#",
                   "#...................#######", "#..........................#",
                   "#..........................#", "#..........................#",
                   "#..........................#", "#..........................#",
                   "#..........................#", "#..........................#",
                   "#..........................#", "#.#........................#",
                   "#.#........................#",
                   on_the_shelf ? "#.#........B.......a..b...#" : "#S#........B.......a..b...#",
                   "############################"}));
  }

  boss3& crinkle() { return the_boss(); }
  boss3_crusher& press_() { return the<boss3_crusher>(); }
  boss_button& button(int number) {
    for (boss_button& each : w.all<boss_button>()) {
      if (each.button_number == number) return each;
    }
    throw std::logic_error("no such button");
  }

  // Drops the press with whichever button is up, brings him under it, and waits until he is hurt,
  // or gone. Gives the frames from the drop, or -1.
  int hit_once() {
    boss3& him = crinkle();
    if (run_until([&] { return !press_().go && !him.hurt; }, {}, 300) < 0) return -1;
    boss_button& up = button(4).hide ? button(5) : button(4);
    auto& weight = w.create<crate>({up.x + 16, up.y - 40}, 0);
    if (run_until([&] { return press_().go; }, {}, 60) < 0) return -1;
    him.x = press_().x + (him.face_left ? 40 : -40);  // meeting it at full pace
    const int frames = run_until([&] { return !w.exists<boss3>() || him.hurt; }, {}, 120);
    w.remove(weight);
    return frames;
  }
};

int close_talk(test_game& game) { return read_the_talk(game); }

TEST(boss3, talks_once_and_after_the_heros_death_fights_at_once_in_either_mode) {
  for (const bool hard : {false, true}) {
    canteen room(hard, /*heard_it_all=*/false);
    room.emerge();
    EXPECT_GT(room.run_until([&] { return globals(room.w).dialog_box_open; }), 41);
    EXPECT_GE(close_talk(room), 8);
    ASSERT_GE(room.run_until([&] { return room.crinkle().go; }), 0);
    EXPECT_TRUE(globals(room.w).boss_dialog_read[3]);
    EXPECT_LT(room.crinkle().hspeed, 0);
    ASSERT_GE(room.hit_once(), 0);

    room.the<hero_body>().kill_hero(room.w);
    room.run(200);
    ASSERT_EQ(room.crinkle().boss_health, hard ? 6 : 5);
    EXPECT_GE(room.until_fight(), 0);
    EXPECT_FALSE(globals(room.w).dialog_box_open);
    EXPECT_GE(room.hit_once(), 0);
    EXPECT_EQ(room.crinkle().boss_health, hard ? 5 : 4);
  }
}

// A look round can set him walking long before his fight, so he must turn at his walls then too,
// or he walks out of the press's reach and the room.
TEST(boss3, before_his_fight_comes_after_a_hero_behind_him_and_stays_between_his_walls) {
  canteen room(false, /*heard_it_all=*/false, /*on_the_shelf=*/true);
  room.emerge();
  boss3& him = room.crinkle();
  room.run_until([&] { return him.hspeed > 0; }, {}, 100);
  EXPECT_FALSE(him.go);
  EXPECT_FALSE(him.face_left);
  double rightmost = 0;
  bool turned_back = false;
  for (int frame = 0; frame < 1500; ++frame) {
    room.run(1);
    rightmost = std::max(rightmost, double(him.bounds().right));
    turned_back = turned_back || him.hspeed < 0;
  }
  EXPECT_TRUE(turned_back);
  EXPECT_LE(rightmost, canteen::right_wall + units(12) * 5);
  EXPECT_FALSE(him.has_entered);
}

// Only a hero more than 64 pixels behind his middle makes him turn.
TEST(boss3, turns_at_a_look_only_for_a_hero_well_behind_him) {
  for (const auto& [gap, turns] : {std::pair{63.0, false}, {65.0, true}}) {
    const double behind = gap;
    canteen room(false, /*heard_it_all=*/false, /*on_the_shelf=*/true);
    boss3& him = room.crinkle();
    auto& hero = room.the<hero_body>();
    room.run_until(
        [&] {
          hero.x = him.x + him.width() / 2 + behind - hero.width() / 2;
          return him.hspeed != 0 || !him.face_left;
        },
        {}, 100);
    EXPECT_EQ(!him.face_left, turns) << behind;
  }
}

TEST(boss3, each_press_on_him_sheds_fries_and_speeds_him_up_until_his_carton_bursts) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    canteen room(hard);
    room.until_fight();
    boss3& him = room.crinkle();
    const int hits = hard ? 6 : 5;
    const double pace = units(12) * (hard ? 1.2 : 1);
    for (int hit = 1; hit < hits; ++hit) {
      ASSERT_GE(room.hit_once(), 0) << hit;
      const int settling = room.run_until([&] { return !room.press_().fall; }, {}, 30);
      EXPECT_EQ(room.press_().y, him.y - 128);
      EXPECT_EQ(him.hspeed, 0);
      EXPECT_GE(room.count("boss3_fry"), 2);
      EXPECT_NEAR(him.walk_speed, pace * std::pow(1.1, hit), 1e-9);
      EXPECT_EQ(settling + room.run_until([&] { return !him.hurt; }, {}, 100), 60);
      room.run(1);
      EXPECT_NEAR(std::abs(him.hspeed), him.walk_speed, 1e-9);
    }
    room.forget_sounds();
    ASSERT_GE(room.hit_once(), 0);
    EXPECT_TRUE(him.dead);
    EXPECT_GE(room.count("boss3_fry"), 12);
    for (const boss_button& button : room.w.all<boss_button>()) EXPECT_TRUE(button.hide);

    const point at = him.position();
    EXPECT_EQ(room.run_until([&] { return !room.w.exists<boss3>(); }, {}, 30), 12);
    EXPECT_EQ(room.the("boss3_dead").position(), at);
    EXPECT_EQ(room.count("boss3_dead_back"), 1);
    const instance& spring = room.the("spring");
    EXPECT_EQ(spring.x, at.x + 48 - 16);
    EXPECT_EQ(spring.y, at.y + 112 - 32);

    EXPECT_EQ(room.run_until([&] { return room.w.exists<lock_key>(); }, {}, 60), 42);
    auto& key = room.the<lock_key>();
    EXPECT_EQ(key.position(), (at + point{48 - 16, 56 - 16}));
    room.run(37);
    EXPECT_NEAR(key.y, at.y + 56 - 16 - 128, 0.5);
    room.run(300);
    EXPECT_EQ(room.count("boss3_fry"), 0);
  }
}

TEST(boss3, stands_untouched_by_a_press_before_his_fight) {
  canteen room(false, /*heard_it_all=*/false, /*on_the_shelf=*/true);
  room.run(5);
  boss3& him = room.crinkle();
  him.x = room.press_().x;
  room.press_().drop_crusher(room.w);
  room.run_until([&] { return !room.press_().fall; }, {}, 100);
  EXPECT_EQ(room.press_().y, him.y - 128);
  EXPECT_FALSE(him.hurt);
  EXPECT_EQ(him.boss_health, 5);
}

}  // namespace
}  // namespace quorbel

namespace quorbel {
namespace {

// 22 November's canteen, played by keys alone: the hero hears Mr Crinkle out from the step beside
// the buttons, and steps onto whichever button is up as the Head of Fries walks in under the press,
// until his carton bursts, and its spring throws him up through the key. A retry after a death
// skips the talk.
struct canteen_floor : test_game {
  static constexpr double between_buttons = 26 * 32 + 9;
  static constexpr double step_top = 30 * 32;

  explicit canteen_floor(bool hard) {
    globals(w).hard_mode = hard;
    w.enter_room("Level326");
    emerge();
  }

  hero_body& hero() { return the<hero_body>(); }
  boss3_crusher& press_() { return the<boss3_crusher>(); }

  void onto_step() { drop_hero_at(*this, {between_buttons, step_top - 30}); }

  void walk_to(double middle) { walk_hero_to(*this, middle, 4, 200); }

  // Waits for him to walk in under the press, then steps onto the button that is up and back.
  // Gives the presses that it took until he has as much health left as that, or -1.
  int fight(int down_to = 0) {
    // Looked up afresh each time: he is removed as soon as his carton has burst.
    const auto gone_or = [&](auto test) {
      const boss3* him = w.first<boss3>();
      return him == nullptr || test(*him);
    };
    for (int press = 0; press < 40; ++press) {
      if (gone_or([&](const boss3& him) { return him.boss_health <= down_to; })) return press;
      if (hero().dead) return -1;
      run_until(
          [&] { return gone_or([&](const boss3& him) { return !press_().go && !him.hurt; }); }, {},
          400);
      const double under = press_().x + 48;
      run_until(
          [&] {
            return gone_or([&](const boss3& him) {
              const double middle = him.x + him.width() / 2;
              return him.face_left ? middle > under && middle < under + 40
                                   : middle < under && middle > under - 40;
            });
          },
          {}, 600);
      boss_button* up = nullptr;
      for (boss_button& each : w.all<boss_button>()) {
        if (!each.hide) up = &each;
      }
      if (up == nullptr) continue;  // the last press came down on him while we waited
      walk_to(up->x + 32);
      run(30);
      walk_to(between_buttons);
      run_until([&] { return gone_or([](const boss3& him) { return !him.hurt; }); }, {}, 200);
    }
    return -1;
  }
};

TEST(boss3, is_beaten_in_his_canteen_by_keys_in_either_mode_and_a_retry_skips_his_talk) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    canteen_floor canteen(hard);
    canteen.onto_step();
    ASSERT_GE(canteen.run_until([&] { return globals(canteen.w).dialog_box_open; }, {}, 300), 0);
    read_the_talk(canteen);
    boss3& him = canteen.the<boss3>();
    ASSERT_GE(canteen.run_until([&] { return him.go; }, {}, 60), 0);
    ASSERT_GE(canteen.fight(him.boss_health - 1), 0);

    canteen.hero().kill_hero(canteen.w);
    const int full = hard ? 6 : 5;
    ASSERT_GE(canteen.run_until(
                  [&] {
                    const boss3* again = canteen.w.first<boss3>();
                    return again != nullptr && again->boss_health == full && !again->go;
                  },
                  {}, 600),
              0);
    canteen.emerge();
    canteen.onto_step();
    EXPECT_GE(canteen.run_until([&] { return canteen.the<boss3>().go; }, {}, 300), 0);
    EXPECT_FALSE(globals(canteen.w).dialog_box_open);
    EXPECT_GT(canteen.fight(), 0);
    ASSERT_GE(canteen.run_until([&] { return !canteen.w.exists<boss3>(); }, {}, 300), 0);
    ASSERT_GE(canteen.run_until([&] { return canteen.w.exists<lock_key>(); }, {}, 120), 0);

    // Onto the spring, which throws him up through the key.
    canteen.walk_to(canteen.the("spring").x + 16);
    EXPECT_GE(canteen.run_until([&] { return !canteen.w.exists<lock_key>(); }, {}, 120), 0);
    EXPECT_FALSE(canteen.hero().dead);
  }
}

}  // namespace
}  // namespace quorbel
