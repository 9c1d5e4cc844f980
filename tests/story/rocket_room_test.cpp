#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/globals.h"
#include "story/rocket_room.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

// The chamber's sill is the ground's top, at y = 512.
std::string launch_site() {
  std::string room =
      "stage Space\nplace rocket_room 340 168\nplace rocket_room_door 376 192\npanel 0 0\n";
  for (int row = 0; row < 15; ++row) room += std::string(40, '.') + "\n";
  room += "...........S.C..........................\n";
  return room + std::string(40, '#') + "\n";
}

int frames_to_the_moon(test_game& game) {
  return game.run_until([&] { return game.w.room().name == "CutsceneSpace"; }, {}, 1500);
}

TEST(rocket_room, shuts_in_hero_and_child_lifts_off_and_goes_to_the_moon) {
  test_game game;
  game.enter(launch_site(), "Level40");
  auto& rocket = game.the<rocket_room>();
  const point hero_offset = game.the("pibbet").position() - rocket.position();
  rocket.launch_rocket_room(game.w);
  game.run(61);
  EXPECT_EQ(game.count("rocket_room_door"), 0);
  EXPECT_EQ(rocket.sprite, "spr_rocket_room_closed"_sprite);
  game.run(60);
  EXPECT_EQ(game.count("rocket_room_fire"), 1);
  EXPECT_TRUE(game.w.audio.playing("snd_rumble"_sound));
  game.run(120);
  EXPECT_LT(rocket.y, 168);
  EXPECT_EQ(game.the("pibbet").position() - rocket.position(), hero_offset);
  EXPECT_GT(game.count("rocket_room_debris"), 0);
  EXPECT_GT(frames_to_the_moon(game), 0);
}

// The launch pit's child talks first; only when the talk is over does the chamber shut, with both
// of them riding inside, and nothing of a stage is recorded on the way to the moon.
TEST(rocket_room, in_the_launch_pit_the_childs_conversation_sets_it_off) {
  test_game game;
  globals(game.w).highest_level = 12;
  game.w.enter_room("RocketChamber");
  game.run(30);
  game.emerge();
  ASSERT_GT(game.run_until([&] { return game.count("dialog_box") > 0; }, {key::right}, 900), 0);
  // Objects move in memory as others are made, so the chamber is looked up afresh each time.
  const auto rocket = [&]() -> rocket_room& { return game.the<rocket_room>(); };
  const double sill = rocket().y;
  game.run(60);
  EXPECT_EQ(rocket().y, sill) << "no launch while they talk";
  EXPECT_EQ(game.count("rocket_room_door"), 1);

  for (int line = 0; line < 40 && game.count("dialog_box") > 0; ++line) {
    game.press(key::space);
    game.run(20);
  }
  EXPECT_EQ(game.count("dialog_box"), 0);
  EXPECT_GT(game.run_until([&] { return rocket().y < sill; }, {}, 300), 0);
  const point hero_offset = game.the("pibbet").position() - rocket().position();
  const point child_offset = game.the("baby").position() - rocket().position();
  game.run(90);
  EXPECT_EQ(game.the("pibbet").position() - rocket().position(), hero_offset);
  EXPECT_EQ(game.the("baby").position() - rocket().position(), child_offset);
  EXPECT_GT(frames_to_the_moon(game), 0);
  EXPECT_EQ(globals(game.w).highest_level, 12);
}

// Only a stage's number is a level; one already recorded as hard is not recorded twice.
TEST(rocket_room, records_only_stages_as_the_highest_level_and_as_hard) {
  struct launch {
    std::string room;
    bool hard;
    std::vector<int> hard_before;
    int highest_after;
    std::vector<int> hard_after;
  };
  for (const launch& site : std::vector<launch>{{"Level40", true, {}, 40, {40}},
                                                {"Level40", true, {40}, 40, {40}},
                                                {"Level40", false, {}, 40, {}},
                                                {"Level4320", true, {}, 12, {}},
                                                {"Level9", false, {}, 12, {}}}) {
    SCOPED_TRACE(site.room);
    test_game game;
    globals(game.w).highest_level = 12;
    globals(game.w).hard_mode = site.hard;
    globals(game.w).progress.edit().hard_list = site.hard_before;
    game.enter(launch_site(), site.room);
    game.the<rocket_room>().launch_rocket_room(game.w);
    EXPECT_GT(frames_to_the_moon(game), 0);
    EXPECT_EQ(globals(game.w).highest_level, site.highest_after);
    EXPECT_EQ(globals(game.w).progress->hard_list, site.hard_after);
  }
}

}  // namespace
}  // namespace quorbel
