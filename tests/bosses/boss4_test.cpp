#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bosses/boss4.h"
#include "bosses/boss_button.h"
#include "bosses/boss_hall.h"
#include "bosses/boss_spikes.h"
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

// Sir Fizzwick's arena: his floor's top at y 448 with a row of hidden spike beds in it from x 256
// to 832, between his markers (the left one's right edge at 256, the right one's left edge at 832).
// The hero waits at the left end with the arena's two buttons beside him, out of his reach.
struct fizzwick_room : boss_hall<boss4> {
  static constexpr double floor_y = 14 * 32;
  static constexpr double left_line = 8 * 32;
  static constexpr double right_line = 26 * 32;

  explicit fizzwick_room(bool hard = false, bool heard_it_all = true)
      : boss_hall(4, hard, heard_it_all) {
    enter(
        "stage Cave alt\n"
        "mark B boss4\n"
        "mark l boss_boundary_left\n"
        "mark r boss_boundary_right\n"
        "mark x boss4_spikes solid=true\n"
        "mark a boss_button button_number=1 boss=4\n"
        "mark b boss_button button_number=2 boss=4\n" +
        sketch(6, {"#............................#", "#............................#",
                   "#............................#", "#............................#",
                   "#............................#", "#............................#",
                   "#............................#", "#S.a.b.l........B.........r.#",
                   "########x#x#x#x#x#x#x#x#x#####", "##############################",
                   "##############################"}));
  }

  boss4& fizzwick() { return the_boss(); }

  // A spike under him as he comes down, for one frame. Gives the frames that it took.
  int spike_him() {
    boss4& him = fizzwick();
    const int waited = run_until(
        [&] { return !him.hurt && him.vspeed > 0 && him.y > him.starting_y - 24; }, {}, 200);
    if (waited < 0) return -1;
    instance& spike = w.create("spikes", {him.x + 16, floor_y - 32}, 0);
    run(1);
    w.remove(spike);
    return him.hurt ? waited + 1 : -1;
  }

  // A hit, and the wait until he lands from it.
  int hit_once() {
    if (spike_him() < 0) return -1;
    return run_until([&] { return !w.exists<boss4>() || fizzwick().dead || !fizzwick().hurt; }, {},
                     120);
  }
};

// The first frame of his fight is a landing: a thud and three puffs, and six frames later a hop of
// 54 frames that rises about 205 pixels and carries him about 94 along.
TEST(boss4, lands_as_his_fight_starts_and_hops_six_frames_later) {
  fizzwick_room room;
  room.emerge();
  boss4& him = room.fizzwick();
  const int puffs = room.count("puff");
  room.forget_sounds();
  room.run_until([&] { return him.go; });
  EXPECT_TRUE(him.on_ground);
  EXPECT_TRUE(room.heard("snd_big_thud"_sound));
  EXPECT_EQ(room.count("puff"), puffs + 3);
  EXPECT_EQ(him.sprite, "spr_boss4_left_bounce"_sprite);

  const double from = him.x;
  EXPECT_EQ(room.run_until([&] { return !him.on_ground; }), 6);
  double top = him.y;
  const int flight = room.run_until([&] {
    top = std::min(top, him.y);
    return him.on_ground;
  });
  EXPECT_NEAR(flight, 54, 1);
  EXPECT_FALSE(him.hurt);  // the spike beds asleep in his floor are harmless
  EXPECT_NEAR(him.starting_y - top, 205, 4);
  EXPECT_NEAR(from - him.x, 94, 4);
  EXPECT_EQ(him.y, him.starting_y);
}

// On the left the marker's right edge counts, on the right its left edge; he turns as his box
// reaches it, and goes on his way after the turn.
TEST(boss4, turns_back_at_the_ends_of_his_arena) {
  for (const bool left : {true, false}) {
    fizzwick_room room;
    room.until_fight();
    boss4& him = room.fizzwick();
    EXPECT_EQ(him.boundary_left, fizzwick_room::left_line);
    EXPECT_EQ(him.boundary_right, fizzwick_room::right_line);
    him.face_left = left;
    him.x = left ? fizzwick_room::left_line + 1 : fizzwick_room::right_line - him.width() - 1;
    room.run(1);
    EXPECT_EQ(him.face_left, left);
    room.run_until([&] { return him.face_left != left; }, {}, 120);
    EXPECT_EQ(him.sprite, "spr_boss4_turn"_sprite);
    if (left) {
      EXPECT_LE(him.bounds().left, fizzwick_room::left_line);
    } else {
      EXPECT_GE(him.bounds().right, fizzwick_room::right_line);
    }
    room.run(6);
    EXPECT_EQ(him.hspeed == 0 || (him.hspeed > 0) == left, true);
  }
}

// Every 108 frames from his making, fight or no fight, he turns to a hero more than 64 pixels
// behind him and goes that way. Before his fight he slides along his floor, and his markers turn
// him back there too, or a look round would send him out of his arena.
TEST(boss4, turns_toward_a_hero_behind_him_and_goes_that_way_between_his_markers) {
  fizzwick_room room(false, /*heard_it_all=*/false);
  room.emerge();
  boss4& him = room.fizzwick();
  room.the<hero_body>().x = fizzwick_room::right_line + 40;  // beyond the right marker
  EXPECT_GT(room.run_until([&] { return !him.face_left; }, {}, 108), 0);
  EXPECT_EQ(him.sprite, "spr_boss4_turn"_sprite);
  EXPECT_EQ(him.hspeed, 0);
  room.run(7);
  EXPECT_EQ(him.sprite, "spr_boss4_right_bounce"_sprite);
  EXPECT_GT(him.hspeed, 0);
  double rightmost = 0;
  bool turned_back = false;
  for (int frame = 0; frame < 600; ++frame) {
    room.run(1);
    rightmost = std::max(rightmost, double(him.bounds().right));
    turned_back = turned_back || him.hspeed < 0;
  }
  EXPECT_FALSE(him.go);
  EXPECT_EQ(him.y, him.starting_y);
  EXPECT_TRUE(turned_back);
  EXPECT_LE(rightmost, fizzwick_room::right_line + him.walk_speed * 6);  // the turn takes 5 frames

  fizzwick_room fight;
  fight.until_fight();
  boss4& fighter = fight.fizzwick();
  fight.run_until([&] { return fighter.hspeed < 0; });
  fight.the<hero_body>().x = fighter.x + 200;
  EXPECT_GT(fight.run_until([&] { return !fighter.face_left; }, {}, 108), 0);
  EXPECT_EQ(fighter.hspeed, 0);
  fight.run(6);
  EXPECT_GT(fighter.hspeed, 0);
}

// A hit throws him straight up, quietly: the thud, the rumble and the shake come at the landing.
// Nothing hurts him again before it, and each hit makes his hops 15 per cent faster. The spikes
// that the buttons fire are as good as any others.
TEST(boss4, takes_a_hit_and_hops_faster_for_it) {
  for (const bool hard : {false, true}) {
    fizzwick_room room(hard);
    room.until_fight();
    boss4& him = room.fizzwick();
    const double pace = him.walk_speed;
    EXPECT_DOUBLE_EQ(pace, units(10) * (hard ? 1.1 : 1));
    room.forget_sounds();
    ASSERT_GE(room.spike_him(), 0);
    EXPECT_TRUE(room.heard("snd_boss_hurt"_sound));
    EXPECT_FALSE(room.heard("snd_big_thud"_sound));
    EXPECT_TRUE(him.flash_white);
    EXPECT_EQ(him.boss_health, hard ? 4 : 3);
    EXPECT_DOUBLE_EQ(him.walk_speed, pace * 1.15);
    EXPECT_EQ(him.hspeed, 0);
    EXPECT_DOUBLE_EQ(him.vspeed, -units(60));
    EXPECT_EQ(him.sprite, "spr_boss4_left_hurt"_sprite);
    room.run(3);  // still on the points
    EXPECT_EQ(him.boss_health, hard ? 4 : 3);
  }
}

TEST(boss4, comes_down_from_a_straight_hurt_hop_and_hops_on) {
  fizzwick_room room;
  room.until_fight();
  boss4& him = room.fizzwick();
  room.run_until([&] { return !him.on_ground && him.vspeed > 0 && him.y > him.starting_y - 20; });
  instance& spike = room.w.create("spikes", {him.x + 16, fizzwick_room::floor_y - 32}, 0);
  room.run(1);
  room.w.remove(spike);
  ASSERT_TRUE(him.hurt);
  const double x = him.x;
  room.forget_sounds();
  const int flight = room.run_until([&] { return !him.hurt; }, {}, 120);
  EXPECT_GT(flight, 30);
  EXPECT_LT(flight, 40);
  EXPECT_EQ(him.x, x);
  EXPECT_EQ(him.y, him.starting_y);
  EXPECT_TRUE(room.heard("snd_big_thud"_sound));
  EXPECT_EQ(him.sprite, "spr_boss4_left_bounce"_sprite);
  EXPECT_EQ(room.run_until([&] { return him.vspeed < 0; }, {}, 20), 6);
  EXPECT_NEAR(him.hspeed, -units(10) * 1.15, 1e-9);
}

// A hit in the six frames that he stands after a landing does not cancel the hop that was coming.
TEST(boss4, a_hit_while_he_stands_is_followed_by_the_full_hop) {
  fizzwick_room room;
  room.until_fight();
  boss4& him = room.fizzwick();
  room.run_until([&] { return him.on_ground; });
  room.run(2);
  instance& spike = room.w.create("spikes", {him.x + 16, fizzwick_room::floor_y - 32}, 0);
  room.run(1);
  room.w.remove(spike);
  ASSERT_TRUE(him.hurt);
  room.run_until([&] { return him.vspeed < -units(70); }, {}, 6);
  EXPECT_NEAR(him.vspeed, -units(90), acceleration(2) * 1.01);
  EXPECT_LT(him.hspeed, 0);
}

// Four hits, or five in hard mode, with the spikes that the buttons fire: on the floor he flashes
// white, and six frames later bursts into twenty drops, twenty shards and the key to the way out,
// which waits where it is made. The buttons go down for good.
TEST(boss4, goes_down_in_four_hits_or_five_and_shatters_on_his_floor) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    fizzwick_room room(hard);
    room.until_fight();
    const double pace = room.fizzwick().walk_speed;
    const int hits = hard ? 5 : 4;
    boss4& him = room.fizzwick();
    for (int tries = 0; tries < 10 && him.boss_health > 1; ++tries) ASSERT_GE(room.hit_once(), 0);
    ASSERT_EQ(him.boss_health, 1);
    EXPECT_NEAR(him.walk_speed, pace * std::pow(1.15, hits - 1), 1e-9);
    ASSERT_GE(room.spike_him(), 0);
    EXPECT_TRUE(him.dead);

    room.forget_sounds();
    ASSERT_GE(room.run_until([&] { return him.dead_on_ground; }, {}, 120), 0);
    EXPECT_EQ(him.y, him.starting_y);
    EXPECT_TRUE(him.flash_white);
    EXPECT_FALSE(room.heard("snd_big_thud"_sound));
    const point corner = him.position();
    const double across = him.width() / 2 - 16;
    const double down = him.height() / 2 - 16;
    EXPECT_EQ(room.run_until([&] { return !room.w.exists<boss4>(); }, {}, 20), 6);
    EXPECT_TRUE(room.heard("snd_glass_smash"_sound));
    EXPECT_EQ(room.count("boss4_drop"), 20);
    EXPECT_EQ(room.count("boss4_shard"), 20);
    const lock_key& key = room.the<lock_key>();
    EXPECT_EQ(key.key_number, 0);
    EXPECT_EQ(key.position(), (corner + point{across, down}));
    room.run(30);
    EXPECT_EQ(key.position(), (corner + point{across, down}));
    room.run(400);
    EXPECT_EQ(room.count("boss4_drop") + room.count("boss4_shard"), 0);
  }
}

// Either group of buttons fires the beds, and the points that come up hurt him. At his end the
// buttons go down another 32 pixels.
TEST(boss4, is_hurt_by_the_spikes_that_either_group_fires_and_sinks_the_buttons_at_his_end) {
  fizzwick_room room;
  room.until_fight();
  boss4& him = room.fizzwick();
  auto press = [&](int number) {
    for (boss_button& button : room.w.all<boss_button>()) {
      if (button.button_number != number) continue;
      crate& weight = room.w.create<crate>({button.x + 16, button.y - 40}, 0);
      room.run_until([&] { return button.hide; }, {}, 120);
      room.w.remove(weight);
    }
  };
  const boss4_spikes& bed = room.the<boss4_spikes>();
  const double resting = bed.y;
  for (const int group : {1, 2, 1}) {
    press(group);
    EXPECT_TRUE(bed.go) << group;
    EXPECT_GE(room.run_until([&] { return bed.y == resting - boss_spikes::floor_rise; }, {}, 60),
              0);
    him.x = bed.x;
    him.y = him.starting_y - 20;
    him.vspeed = 4;
    him.on_ground = false;
    const int health = him.boss_health;
    room.run(1);
    EXPECT_EQ(him.boss_health, health - 1) << group;
    room.run_until([&] { return !bed.go && !him.hurt; }, {}, 200);
  }
  ASSERT_EQ(him.boss_health, 1);
  std::vector<double> before;
  for (const boss_button& button : room.w.all<boss_button>()) before.push_back(button.y);
  ASSERT_GE(room.spike_him(), 0);
  room.run(40);
  int i = 0;
  for (const boss_button& button : room.w.all<boss_button>()) {
    EXPECT_EQ(button.y, before[i++] + boss_button::travel);
  }
}

TEST(boss4, talks_eleven_speeches_and_on_a_retry_fights_at_once) {
  for (const bool hard : {false, true}) {
    fizzwick_room room(hard, /*heard_it_all=*/false);
    room.emerge();
    EXPECT_GT(room.run_until([&] { return globals(room.w).dialog_box_open; }), 41);
    int pages = 0;
    for (; globals(room.w).dialog_box_open && pages < 80; ++pages) {
      room.run(300);
      room.press(key::space);
    }
    EXPECT_GE(pages, 11);
    EXPECT_GE(room.run_until([&] { return room.fizzwick().go; }), 0);
    EXPECT_TRUE(globals(room.w).boss_dialog_read[4]);
    ASSERT_GE(room.hit_once(), 0);

    room.the<hero_body>().kill_hero(room.w);
    room.run(200);
    ASSERT_EQ(room.fizzwick().boss_health, hard ? 5 : 4);
    EXPECT_GE(room.until_fight(), 0);
    EXPECT_FALSE(globals(room.w).dialog_box_open);
    EXPECT_GE(room.hit_once(), 0);
  }
}

// He hears the possum out, as he does the hero.
TEST(boss4, talks_to_the_possum_too) {
  fizzwick_room room(false, /*heard_it_all=*/false);
  globals(room.w).possum_mode = true;
  room.emerge();
  EXPECT_GE(room.run_until([&] { return globals(room.w).dialog_box_open; }), 0);
}

}  // namespace
}  // namespace quorbel

namespace quorbel {
namespace {

// His hall at the bottom of 25 October's cave, played by keys alone: the hero comes down the hole
// onto the ledge, stands on one button and then the other until the boss is gone, drops to the
// floor, takes the key and goes on to the child. A retry after a death skips the talk.
struct fizzwick_hall : test_game {
  static constexpr double hall_top = 68 * 32;  // the top of the room's lowest panel
  static constexpr double first_button = 2 * 32;
  static constexpr double second_button = 6 * 32;

  explicit fizzwick_hall(bool hard) {
    globals(w).hard_mode = hard;
    w.enter_room("Level298");
    emerge();
  }

  hero_body& hero() { return the<hero_body>(); }

  // Lets him down the hole over the ledge.
  void come_down() { drop_hero_at(*this, {3 * 32 + 4, hall_top + 64}); }

  void walk_to(double middle) { walk_hero_to(*this, middle, 6, 90); }

  // From button to button until he is gone, or has as much health left as that. Gives the rounds
  // that it took, or -1.
  int fight(int down_to = 0) {
    return fight_between_buttons<boss4>(
        *this, first_button, second_button, [&](double at) { walk_to(at); }, 70, down_to, 40);
  }
};

TEST(boss4, is_beaten_in_his_hall_by_keys_in_either_mode_and_a_retry_skips_his_talk) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    fizzwick_hall hall(hard);
    hall.come_down();
    ASSERT_GE(hall.run_until([&] { return globals(hall.w).dialog_box_open; }, {}, 120), 0);
    read_the_talk(hall);
    boss4& him = hall.the<boss4>();
    ASSERT_GE(hall.run_until([&] { return him.go; }, {}, 60), 0);
    ASSERT_GE(hall.fight(him.boss_health - 1), 0);

    ASSERT_GE(die_and_come_back<boss4>(hall, hard ? 5 : 4), 0);
    hall.emerge();
    hall.come_down();
    EXPECT_GE(hall.run_until([&] { return hall.the<boss4>().go; }, {}, 120), 0);
    EXPECT_FALSE(globals(hall.w).dialog_box_open);
    EXPECT_GT(hall.fight(), 0);
    ASSERT_FALSE(hall.w.exists<boss4>());
    hall.run(60);
    ASSERT_EQ(hall.count("lock_key"), 1);
    // Off the ledge to the floor, a hop under the key where it hangs, and on through the door.
    walk_hero_to(hall, 8 * 32 + 16);
    hall.run_until([&] { return hall.hero().on_ground; }, {}, 60);
    walk_hero_to(hall, hall.the<lock_key>().centre().x);
    hall.run(20, {key::space});
    hall.run_until([&] { return hall.hero().on_ground; }, {}, 60);
    EXPECT_EQ(hall.count("lock_key"), 0);
    EXPECT_GE(hall.run_until([&] { return globals(hall.w).stage_clear; }, {key::right}, 600), 0);
    EXPECT_FALSE(hall.hero().dead);
  }
}

}  // namespace
}  // namespace quorbel
