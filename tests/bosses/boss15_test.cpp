#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "bosses/boss15.h"
#include "bosses/boss_button.h"
#include "bosses/boss_hall.h"
#include "bosses/by_keys.h"
#include "bosses/talk.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "mechanics/lock_key.h"
#include "mechanics/switch_blocks.h"
#include "stage/effects.h"
#include "stage/hero_body.h"
#include "stage/puff.h"
#include "support/sketch.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// Captain Ripple's crater in small: a long floor between two tile walls, with a trapdoor in it
// that he must not mind, a button to see that he never holds, and a high shelf at the left from
// which the hero watches out of his reach.
struct crater : boss_hall<boss15> {
  static constexpr point shelf{3 * 32, 10 * 32 - 24};

  explicit crater(bool hard = false, bool heard_it_all = true,
                  operating_system system = operating_system::windows)
      : boss_hall(15, hard, heard_it_all, system) {
    enter(
        "stage Space alt\n"
        "mark B boss15\n"
        "mark a boss_button button_number=8 boss=15\n"
        "mark h button_block button_number=3 boss_hole_sensor=true\n" +
        sketch(6, {"##########################################",
                   "#........................................#",
                   "#........................................#",
                   "#........................................#",
                   "######...................................#",
                   "#........................................#",
                   "#........................................#",
                   "#........................................#",
                   "#........................................#",
                   "#S..a..........................B.........#",
                   "##################hh######################",
                   "##################..######################"}));
  }

  boss15& sub() { return the_boss(); }
  bool has_sub() const { return w.exists<boss15>(); }
  hero_body& hero() { return the<hero_body>(); }

  // Comes down to the floor, then climbs out of harm's way onto the shelf.
  int until_fight() {
    emerge();
    const int frames = run_until([&] { return sub().go; });
    drop_hero_at(*this, shelf);
    return frames;
  }

  // Runs with no torpedo about, so that none finds the hero or the floor beside the submarine.
  void calm(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      w.remove_all<boss15_torpedo>();
      run(1);
    }
  }
  template <class Done>
  void calm_until(Done done, int limit) {
    for (int frame = 0; frame < limit && !done(); ++frame) calm(1);
  }

  // A blast right over the middle of it, and the wait for its landing. Gives whether it was hurt.
  bool blast_it() {
    if (!has_sub()) return false;
    calm_until([&] { return !sub().invincible && !w.exists<explosion>(); }, 100);
    explode_at(w, sub());
    run(1);
    if (!has_sub() || !sub().hurt) return false;
    calm_until([&] { return !has_sub() || !sub().hurt; }, 200);
    return true;
  }
};

TEST(boss15, talks_once_he_has_landed_and_on_a_retry_fights_at_once) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    crater room(hard, /*heard_it_all=*/false);
    room.emerge();
    EXPECT_GT(room.run_until([&] { return globals(room.w).dialog_box_open; }), 41);
    EXPECT_GE(read_the_talk(room), 16);
    EXPECT_GE(room.run_until([&] { return room.sub().go; }), 0);
    EXPECT_TRUE(globals(room.w).boss_dialog_read[15]);
    ASSERT_TRUE(room.blast_it());
    EXPECT_EQ(room.sub().boss_health, hard ? 7 : 5);

    ASSERT_GE(die_and_come_back<boss15>(room, hard ? 8 : 6), 0);
    room.emerge();
    EXPECT_GE(room.run_until([&] { return room.sub().go; }), 0);
    EXPECT_FALSE(globals(room.w).dialog_box_open);
  }
}

TEST(boss15, fights_the_possum_without_a_word) {
  crater room(false, /*heard_it_all=*/false);
  globals(room.w).possum_mode = true;
  room.emerge();
  EXPECT_GE(room.run_until([&] { return room.sub().go; }), 0);
  EXPECT_FALSE(globals(room.w).dialog_box_open);
}

// Its pace and its shots follow its health alone, so a hard fight, with more of it, starts
// slower. A shot comes only from its stride: before its fight it stands, and never shoots.
TEST(boss15, walks_and_shoots_at_the_pace_of_its_health) {
  struct pace {
    bool hard;
    int health;
    double units_a_frame;
    double frames_between_shots;
  };
  for (const pace& each :
       {pace{false, 6, 6, 360.1}, pace{true, 8, 4, 480.1}, pace{false, 1, 11, 60.1}}) {
    SCOPED_TRACE(each.health);
    crater room(each.hard);
    room.run(400);
    EXPECT_FALSE(room.sub().shooting);
    EXPECT_EQ(room.w.count<boss15_torpedo>(), 0);
    room.until_fight();
    room.sub().boss_health = each.health;
    room.run(2);
    EXPECT_NEAR(room.sub().walk_speed, units(each.units_a_frame), 1e-9);
    EXPECT_NEAR(std::abs(room.sub().hspeed), units(each.units_a_frame), 1e-9);
    EXPECT_NEAR(room.sub().shot_period(), each.frames_between_shots, 1e-9);
  }

  crater room;
  room.until_fight();
  std::vector<int> aims;
  while (aims.size() < 3 && room.w.room_frame() < 2000) {
    const bool was = room.sub().shooting;
    room.w.remove_all<boss15_torpedo>();
    room.run(1);
    if (!was && room.sub().shooting) aims.push_back(room.w.room_frame());
  }
  ASSERT_EQ(aims.size(), 3U);
  EXPECT_NEAR(aims[1] - aims[0], 360, 1);
  EXPECT_NEAR(aims[2] - aims[1], 360, 1);
}

// The torpedo leaves from under its middle, flies straight on through it for 84 frames, and then
// comes about after a hero behind it, never more than a degree and a half a frame: about 120
// frames to turn round. Back through the submarine it goes off, and the blast hurts it.
TEST(boss15, a_torpedo_comes_about_after_a_hero_behind_it_and_blasts_the_submarine) {
  crater room;
  room.until_fight();
  ASSERT_GE(room.run_until([&] { return room.w.exists<boss15_torpedo>(); }, {}, 800), 0);
  boss15& it = room.sub();
  const boss15_torpedo& torpedo = *room.w.first<boss15_torpedo>();
  EXPECT_NEAR(torpedo.x - torpedo.hspeed, it.face_left ? it.x + 64 : it.x + it.width() - 80, 1e-9);
  EXPECT_NEAR(torpedo.y - torpedo.vspeed, it.y + it.height() / 2 + 22, 1e-9);
  const bool away_left = it.face_left;
  const handle<boss15_torpedo> shot = torpedo;
  const double flying_at = torpedo.y;

  double heading = torpedo.heading;
  int age = 0;
  int turned_about_at = -1;
  while (room.w.get(shot) != nullptr && !room.w.get(shot)->dead && age < 600) {
    // The hero keeps well behind it, at the torpedo's height.
    const boss15& sub = room.sub();
    room.hero().place({away_left ? sub.x + sub.width() + 200 : sub.x - 200, flying_at});
    room.hero().halt();
    room.run(1);
    ++age;
    const boss15_torpedo* flying = room.w.get(shot);
    if (flying == nullptr || flying->dead) break;
    if (age < 84) {
      EXPECT_EQ(flying->heading, away_left ? 180 : 0) << age;
      EXPECT_NEAR(flying->speed(), 2.5, 1e-9);
    } else if (age > 85) {
      EXPECT_LE(std::abs(std::remainder(flying->heading - heading, 360.0)), 1.5 + 1e-9) << age;
      EXPECT_NEAR(flying->speed(), 1.5, 1e-9);
    }
    const double from_home = std::abs(std::remainder(flying->heading - (away_left ? 180 : 0), 360));
    if (turned_about_at < 0 && from_home > 170) turned_about_at = age;
    heading = flying->heading;
  }
  EXPECT_GE(turned_about_at, 84 + 113);
  ASSERT_GE(room.run_until([&] { return room.sub().hurt; }, {}, 10), 0);
  EXPECT_EQ(room.sub().boss_health, 5);
}

// A hit throws it up in a hop and leaves it invincible for 60 frames, landed or not; at its last
// it falls no faster than 24 units and lands with a thud on its remains, which burst in eight
// blasts, each gone at the end of its own flame, and leave the key and eighteen plates 150 frames
// later. Torpedoes still on their way are taken back.
TEST(boss15, is_blasted_six_times_or_eight_and_bursts_into_the_key) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    crater room(hard, true, operating_system::xbox_one);
    room.until_fight();
    const int health = hard ? 8 : 6;

    const int hit_at = room.w.room_frame();
    explode_at(room.w, room.sub());
    room.run(1);
    EXPECT_TRUE(room.sub().hurt && room.sub().invincible && room.sub().flash_white);
    EXPECT_NEAR(room.sub().vspeed, -units(50), 1e-9);
    room.calm_until([&] { return !room.sub().hurt; }, 100);
    EXPECT_TRUE(room.heard("snd_big_thud"_sound));
    room.calm(hit_at + 40 - room.w.room_frame());
    explode_at(room.w, room.sub());
    room.run(1);
    EXPECT_FALSE(room.sub().hurt);
    EXPECT_EQ(room.sub().boss_health, health - 1);
    room.w.remove_all<explosion>();

    for (int hit = 2; hit < health; ++hit) ASSERT_TRUE(room.blast_it()) << hit;
    room.calm_until([&] { return !room.sub().invincible && !room.w.exists<explosion>(); }, 100);
    room.w.create<boss15_torpedo>({600, 400}, 0).launch(0, 2.5);
    explode_at(room.w, room.sub());
    room.run(1);
    ASSERT_TRUE(room.sub().dead);
    double fastest = 0;
    while (room.has_sub()) {
      fastest = std::max(fastest, room.sub().vspeed);
      room.run(1);
    }
    EXPECT_LE(fastest, units(24) + 1e-9);
    ASSERT_TRUE(room.w.exists<boss15_dead>());
    EXPECT_EQ(room.w.count<boss15_torpedo>(), 0);
    EXPECT_EQ(room.w.count<boss15_mask>(), 0);
    for (const boss_button& button : room.w.all<boss_button>()) EXPECT_TRUE(button.hide);
    EXPECT_THAT(room.devices.xbox()->calls, ::testing::Contains(::testing::EndsWith(" 9 100")));

    const boss15_dead& wreck = *room.w.first<boss15_dead>();
    const point key_at{wreck.x + wreck.width() / 2 - 16, wreck.y + wreck.width() / 2 - 16};
    std::map<std::uint32_t, int> blasts;  // each blast's frames alive
    int frames = 0;
    for (; room.w.exists<boss15_dead>() && frames < 200; ++frames) {
      room.run(1);
      for (const boss15_dead_explosion& blast : room.w.all<boss15_dead_explosion>()) {
        ++blasts[blast.serial()];
      }
    }
    EXPECT_EQ(frames, 150);
    ASSERT_TRUE(room.w.exists<lock_key>());
    EXPECT_EQ(room.the<lock_key>().position(), key_at);
    EXPECT_EQ(room.w.count<boss15_gibs>(), 18);
    EXPECT_EQ(blasts.size(), 8U);
    for (const auto& [serial, alive] : blasts) EXPECT_LE(alive, 31) << serial;
    room.run(40);
    EXPECT_EQ(room.w.count<boss15_dead_explosion>(), 0);
    EXPECT_GE(room.run_until([&] { return room.w.count<boss15_gibs>() == 0; }, {}, 900), 0);
  }
}

// An open trapdoor is no hole to it: it walks on over the open lid, never drops below its floor
// line, and its buttons are never held.
TEST(boss15, walks_over_an_open_trapdoor_and_keeps_its_buttons_working) {
  crater room;
  room.until_fight();
  for (button_block& lid : room.w.all<button_block>()) lid.open_switch_block(0);
  room.run(20);
  double left_most = room.sub().x;
  for (int frame = 0; frame < 2400; ++frame) {
    room.calm(1);
    left_most = std::min(left_most, room.sub().x);
    for (const boss_button& each : room.w.all<boss_button>()) ASSERT_FALSE(each.disable);
    ASSERT_FALSE(room.sub().fall);
    ASSERT_EQ(room.sub().y, room.sub().starting_y);
  }
  EXPECT_LT(left_most, 18 * 32 - 144);
}

// Below four health it smokes, and now and then swings round to face the hero; above, it does
// neither.
TEST(boss15, below_four_health_it_smokes_and_turns_to_face_the_hero) {
  crater room;
  room.until_fight();
  const auto smoke = [&] {
    int smoking = 0;
    for (const puff& each : room.w.all<puff>()) smoking += each.sprite == "spr_puff_smoke2"_sprite;
    return smoking;
  };
  room.run(120);
  EXPECT_EQ(smoke(), 0);
  room.sub().boss_health = 3;
  // He hangs in the air behind it, wherever it goes, away from every wall.
  int turned_at = -1;
  for (int frame = 0; frame < 600 && turned_at < 0; ++frame) {
    const boss15& it = room.sub();
    const bool was_left = it.face_left;
    room.hero().place({was_left ? it.x + it.width() + 100 : it.x - 100, it.y});
    room.hero().halt();
    room.calm(1);
    if (was_left != it.face_left) turned_at = frame;
  }
  EXPECT_GT(smoke(), 6);
  ASSERT_GE(turned_at, 0);
  EXPECT_GT(room.sub().x, 4 * 32);
  EXPECT_LT(room.sub().x, 36 * 32);
}

// A mine rides its path, and pops on the ceiling in its way: white, and 6 frames later a blast.
// A second burst changes nothing.
TEST(boss15_mine, pops_on_a_ceiling_and_goes_off_six_frames_later) {
  crater room;
  room.emerge();
  auto& mine = room.w.create<boss15_mine>({20 * 32, 8 * 32}, 0);
  mine.vspeed = -3;
  ASSERT_GE(room.run_until([&] { return mine.dead; }, {}, 60), 0);
  EXPECT_TRUE(mine.flash_white);
  EXPECT_EQ(mine.vspeed, 0);
  const handle<boss15_mine> held = mine;
  mine.burst_projectile();
  EXPECT_EQ(room.run_until([&] { return room.w.get(held) == nullptr; }, {}, 20), 6);
  EXPECT_EQ(room.w.count<explosion>(), 1);
}

// 23 December's crater, played by keys: he comes down onto the step at its left end and waits
// there, behind the submarine whenever it walks away. Its shots at him burst on the step's face;
// those fired away from him come round after him and back through it.
struct dry_crater : test_game {
  static constexpr point on_left_step{1040, 860};
  static constexpr double right_step = 1560;

  explicit dry_crater(bool hard) {
    globals(w).hard_mode = hard;
    w.enter_room("Level357");
  }

  hero_body& hero() { return the<hero_body>(); }
  boss15* sub() { return w.first<boss15>(); }

  void come_down() {
    emerge();
    drop_hero_at(*this, on_left_step);
  }

  // Waits on the step until it is down to `down_to`, or gone. Gives the frames, or -1 if he died.
  int wait_it_out(int down_to = 0) {
    for (int frames = 0; frames < 9000; ++frames) {
      if (hero().dead) return -1;
      if (sub() == nullptr || sub()->boss_health <= down_to) return frames;
      run(1);
    }
    return -1;
  }

  void jump_toward(key way) {
    run(12, {way, key::space});
    run_until([&] { return hero().on_ground; }, {way}, 120);
  }
};

TEST(boss15, is_beaten_in_its_crater_by_keys_in_either_mode_and_a_retry_skips_its_talk) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard);
    dry_crater crater(hard);
    crater.come_down();
    ASSERT_GE(crater.run_until([&] { return globals(crater.w).dialog_box_open; }, {}, 120), 0);
    EXPECT_GE(read_the_talk(crater), 16);
    const int full = hard ? 8 : 6;
    ASSERT_GE(crater.wait_it_out(full - 1), 0);

    ASSERT_GE(die_and_come_back<boss15>(crater, full), 0);
    crater.come_down();
    EXPECT_GE(crater.run_until([&] { return crater.sub()->go; }, {}, 120), 0);
    EXPECT_FALSE(globals(crater.w).dialog_box_open);
    const int fight = crater.wait_it_out();
    ASSERT_GE(fight, 0);
    EXPECT_LT(fight, hard ? 6600 : 4500);
    ASSERT_GE(crater.run_until([&] { return crater.w.exists<lock_key>(); }, {}, 400), 0);

    const lock_key& key = crater.the<lock_key>();
    walk_hero_to(crater, key.centre().x);
    crater.run(12, {key::space});
    EXPECT_GE(crater.run_until([&] { return !crater.w.exists<lock_key>(); }, {}, 90), 0);
    crater.run_until([&] { return crater.hero().on_ground; }, {}, 120);
    walk_hero_to(crater, dry_crater::right_step - 90);
    crater.jump_toward(key::right);
    EXPECT_GE(crater.run_until([&] { return globals(crater.w).stage_clear; }, {key::right}, 900),
              0);
    EXPECT_FALSE(crater.hero().dead);
  }
}

}  // namespace
}  // namespace quorbel
