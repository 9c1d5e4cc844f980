/*
 * Puts a charger in small sketched rooms and measures what she does in frames, speeds and
 * positions. Most tests let the hero out, move him to a chosen distance and let the room run;
 * others leave him be and put something in her way. Both types run as the same charger class, so
 * the tables of cases pin down where the two differ.
 */
#include "enemies/charger.h"

#include "enemies/enemy_room.h"
#include "frame/units.h"

namespace quorbel {
namespace {

const std::string open_ground = "#S..................e........#";
const std::string waiting_sundae = "sick_sundae wait=true";
const std::string waiting_maureen = "chase_maureen wait=true";

// Puts the hero that far to her left.
void approach_her(enemy_room& room, double distance) {
  // Only his x changes, and it is measured from her middle. A negative distance puts him to her
  // right.
  room.hero().x = room.enemy().centre().x - distance;
}

TEST(charger, spots_the_hero_within_range_and_runs_him_down) {
  for (const bool hard : {false, true}) {
    for (const std::string& type : {waiting_sundae, waiting_maureen}) {
      enemy_room room(type, {open_ground, long_floor}, {.hard = hard});
      room.emerge();
      // At 200 pixels she takes no notice for 30 frames, and at 199 she does: he has to be nearer
      // than 200.
      approach_her(room, 200);
      room.run(30);
      EXPECT_FALSE(room.the<charger>().charging);
      approach_her(room, 199);
      EXPECT_GT(room.frames_until("exclamation", 1, 6), 0);
      // The exclamation comes first, and she sets off 17 frames after it. He is to her left, so
      // her speed turns negative.
      EXPECT_EQ(room.run_until([&] { return room.enemy().hspeed < 0; }), 17);
      room.run(28);
      EXPECT_DOUBLE_EQ(room.enemy().hspeed, units(hard ? -27 : -18));
      EXPECT_TRUE(room.hero_dies({}, 60));
    }
  }
}

TEST(charger, skids_round_when_he_gets_past) {
  enemy_room room(waiting_sundae, {open_ground, long_floor});
  room.emerge();
  approach_her(room, 190);
  room.run(50);
  // He is now 250 pixels to her right, farther than she can spot him from when waiting, but a
  // charge under way still turns after him.
  approach_her(room, -250);
  EXPECT_LE(room.frames_until_shown("spr_sundae_idle_right"_sprite), 24);
  EXPECT_TRUE(room.heard("snd_skid"_sound));
  EXPECT_EQ(room.frames_until_shown("spr_sundae_right"_sprite), 41);
  EXPECT_TRUE(room.hero_dies());
}

TEST(charger, batters_a_wall_until_she_gives_up_if_she_can) {
  for (const bool can : {true, false}) {
    enemy_room room(
        waiting_sundae + " range=600 can_give_up=" + (can ? "true" : "false"),
        {"...............#..............", "#S.............#..e..........#", long_floor});
    room.emerge();
    // The wall fills column 15, so its right face is at 16 * 32 = 512. She may press less than 6
    // pixels into it.
    EXPECT_GT(room.watch("sick_sundae", 240).left, 16 * 32 - 6);
    EXPECT_TRUE(room.heard("snd_thud"_sound));
    // With no range left she has no hero to go for, so only one who can give up stops charging.
    room.the<charger>().range = 0;
    room.run(200);
    EXPECT_EQ(room.the<charger>().charging, !can);
  }
}

TEST(charger, meets_the_world_as_her_kind_does) {
  // One knocked out is dead at first and gone within 120 frames more. One who vanishes is removed
  // at once and leaves ten boss8_gibs.
  enum class fate { unharmed, knocked_out, vanishes };
  struct meeting {
    std::string type;
    std::string thing;
    fate result;
  };
  for (const auto& [type, thing, result] :
       {meeting{waiting_sundae, "spikes 640 480", fate::knocked_out},
        {waiting_sundae, "huge_crate 610 200", fate::knocked_out},
        {waiting_sundae, "huge_fake_crate 610 200", fate::knocked_out},
        {waiting_sundae, "falling_blocks 640 440", fate::knocked_out},
        {waiting_sundae, "chase_maureen 600 424", fate::knocked_out},
        {waiting_sundae, "sick_sundae 640 300 wait=true", fate::unharmed},
        {waiting_maureen, "sick_sundae 640 300", fate::unharmed},
        {waiting_maureen, "falling_blocks 640 440", fate::unharmed},
        {waiting_maureen, "huge_crate 610 200", fate::knocked_out},
        {waiting_maureen, "huge_fake_crate 610 200", fate::vanishes}}) {
    SCOPED_TRACE(type + " and " + thing);
    enemy_room room(type, {open_ground, long_floor}, {.more = "place " + thing});
    handle<charger> her;
    // Some cases place a second charger. The one under test is the only one that both waits and
    // stands below y 400: the others either do not wait or start at 300.
    for (charger& each : room.w.all<charger>()) {
      if (each.wait && each.y > 400) her = each;
    }
    room.run_until([&] { return !room.w.get(her) || room.w.get(her)->dead; }, {}, 90);
    const charger* found = room.w.get(her);
    ASSERT_EQ(found == nullptr, result == fate::vanishes);
    if (found == nullptr) {
      EXPECT_EQ(room.count("boss8_gibs"), 10);
      EXPECT_GT(room.frames_until("boss8_gibs", 0, 200), 30);
      continue;
    }
    EXPECT_EQ(found->dead, result == fate::knocked_out);
    // A knocked-out sundae no longer harms, while a knocked-out maureen still does.
    EXPECT_EQ(found->deadly(), !found->dead || type == waiting_maureen);
    room.run(120);
    // Asked through the handle again, as the pointer found before the run may be to a charger
    // since removed.
    EXPECT_EQ(room.w.get(her) == nullptr, result == fate::knocked_out);
  }
}

TEST(charger, is_thrown_by_launchers) {
  struct launcher {
    std::string type;
    std::string thing;
    double speed;
  };
  for (const auto& [type, thing, speed] : {launcher{waiting_sundae, "spring", 74},
                                           {waiting_sundae, "big_spring", 132},
                                           {waiting_maureen, "big_spring", 112},
                                           {waiting_maureen, "flipper_left", 82}}) {
    enemy_room room(type, {open_ground, long_floor}, {.more = "place " + thing + " 640 480"});
    // Stops at the first frame that she moves upwards, so that the launch speed is read before the
    // flight can change it.
    room.run_until([&] { return room.enemy().vspeed < 0; }, {}, 10);
    EXPECT_DOUBLE_EQ(room.enemy().vspeed, -units(speed)) << type << " on " << thing;
  }
}

TEST(charger, sinks_in_quicksand_and_is_lost_in_its_depths) {
  enemy_room room(waiting_sundae,
                  {"#S....e...", "#####qqq##", "#####...##", "#####...##", "##########"},
                  {.more = "mark q quicksand_area high=3"});
  room.run(20);
  // She goes down at a steady 3 units instead of falling freely, and is removed only more than 10
  // frames later, not at the first touch.
  EXPECT_DOUBLE_EQ(room.enemy().vspeed, units(3));
  EXPECT_GT(room.frames_until("sick_sundae", 0), 10);
}

TEST(charger, only_a_sundae_stands_on_a_platform_or_on_one_day_on_air) {
  struct stand {
    std::string type;
    const char* under;
    const char* day;
    bool stays;
  };
  for (const auto& [type, under, day, stays] : {stand{waiting_sundae, "===", "Test", true},
                                                {waiting_maureen, "===", "Test", false},
                                                {waiting_sundae, "...", "Test", false},
                                                {waiting_sundae, "...", "Level248", true}}) {
    const std::string gap(19, '.');
    // What is under her lies one row down and the floor three. If it holds her, her y stays; if
    // not, she drops two rows, 64 pixels. In the last case the room's name alone makes the
    // difference.
    enemy_room room(type, {gap + ".e.", gap + under, "#S" + gap + ".", std::string(22, '#')},
                    {.name = day});
    const double start = room.enemy().y;
    room.run(60);
    EXPECT_NEAR(room.enemy().y - start, stays ? 0 : 64, 0.5) << type << " on " << under;
  }
}

}  // namespace
}  // namespace quorbel
