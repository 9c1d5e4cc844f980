/*
 * Checks the rules of a stage in play: its timer, pausing and leaving, the phone's reminder, and
 * what happens when the hero reaches the child. Tests enter either a bare stage or the short walk,
 * dressed as a given day, and steer through key presses and the flags in the globals. Those
 * globals outlive a change of room, so entering a day twice in one game shows what is remembered.
 * The clock's formatting is checked on its own, from frame counts.
 */
#include "stage/stage_logic.h"

#include <gtest/gtest.h>

#include <cctype>
#include <numeric>

#include "frame/days.h"
#include "frame/globals.h"
#include "frame/stage_number.h"
#include "stage/baby.h"
#include "stage/hero_body.h"
#include "stage/stage_clock.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

constexpr std::string_view empty_stage = "stage Forest\nsize 960 540";

constexpr std::string_view short_walk = R"(
  mark * collectable_star
  mark f checkpoint
  panel 0 0
  ....................
  ....................
  ....................
  ....................
  ..S..*..f.......C...
  ####################
)";

// The short walk, in the theme that the calendar gives the day.
void enter_day(test_game& game, int stage) {
  const day_info& day = day_of(stage);
  // Stage 0 takes the forest look whatever theme its calendar entry has. The first letter is
  // raised because stage lines write themes with a capital, as in "stage Forest".
  std::string look = stage == 0 ? "forest" : asset_word(day.stage_type);
  look[0] = static_cast<char>(std::toupper(look[0]));
  game.enter("stage " + look + (day.alt_pal ? " alt" : "") + std::string(short_walk),
             stage_room_name(stage));
}

TEST(stage_clock, shows_hundredths_and_stops_at_ten_minutes) {
  for (const auto& [frames, shown] : {std::pair{1, "00:00.02"},
                                      {2, "00:00.03"},
                                      {59, "00:00.98"},
                                      {60, "00:01.00"},
                                      {3663, "01:01.05"},
                                      {35999, "09:59.98"},
                                      {50000, "10:00.00"}}) {
    // At 60 frames a second, 1 frame is 1.67 hundredths and shows as 02, and 2 frames are 3.33 and
    // show as 03. 3663 frames are 61.05 seconds, and 50000 would pass ten minutes, so the string
    // stops there.
    EXPECT_EQ(time_string_for(frames), shown);
  }
  EXPECT_GT(hundredths_for(60), 100);
}

TEST(stage_logic, the_timer_holds_for_talk_death_and_pause) {
  test_game game;
  game.enter(empty_stage);
  auto& stage = game.the<stage_logic>();
  game.run(5);
  EXPECT_EQ(stage.time_string(), "00:00:00");
  stage.start_stage_timer();
  // Each flag gets 10 frames clear, 10 frames set, and is cleared again so that it cannot hold the
  // next round. Only the clear frames count: 3 * 10 = 30. The five frames before the timer started
  // add nothing.
  for (const auto hold :
       {&game_globals::dialog_box_open, &game_globals::gameover, &game_globals::game_paused}) {
    globals(game.w).*hold = false;
    game.run(10);
    globals(game.w).*hold = true;
    game.run(10);
    globals(game.w).*hold = false;
  }
  EXPECT_EQ(stage.timed_frames(), 30);
}

TEST(stage_logic, a_pause_freezes_the_stage_until_it_resumes) {
  test_game game;
  enter_day(game, 0);
  game.run(90);
  // A hero standing still would pass the position check without any freeze, so space is pressed
  // eight frames before the pause.
  game.press(key::space);
  game.run(8);
  const hero_body& hero = game.the<hero_body>();
  game.press(key::escape);
  const point frozen_at = hero.position();
  game.run(30);
  EXPECT_EQ(hero.position(), frozen_at);
  EXPECT_EQ(game.count("pause_menu"), 1);

  game.the<stage_logic>().resume_in(42);
  // The hero becomes active again on the 42nd frame exactly, and both menu objects are gone by
  // then.
  EXPECT_EQ(game.run_until([&] { return hero.active(); }), 42);
  EXPECT_EQ(game.count("pause_menu") + game.count("pause_menu_inner"), 0);

  globals(game.w).stage_clear = true;
  game.press(key::escape);
  EXPECT_FALSE(globals(game.w).game_paused);
}

TEST(stage_logic, nothing_pauses_a_stage_that_is_being_left) {
  test_game game(operating_system::xbox_one);
  game.enter(empty_stage);
  game.devices.xbox()->behind_system_screens = true;
  game.run(2);
  // Shows first that a system screen does pause this stage; otherwise the checks after leave_in
  // would prove nothing.
  ASSERT_TRUE(globals(game.w).game_paused);
  game.the<stage_logic>().leave_in(120);
  // Stands for whatever carries out the change of room. A pause would freeze it too, and the stage
  // would never be left.
  const auto& room_changer = game.w.create("transitions", {}, 0);
  game.run(120);
  game.press(key::escape);
  EXPECT_FALSE(globals(game.w).game_paused);
  EXPECT_TRUE(room_changer.active());
}

TEST(stage_logic, a_phone_keeps_one_reminder_for_the_latest_stage) {
  test_game game(operating_system::android);
  auto& calls = game.devices.phone()->calls;
  enter_day(game, 7);
  calls.clear();
  enter_day(game, 7);
  enter_day(game, 8);
  // Entering stage 7 again adds no call. Stage 8 first cancels the reminder for 7 and then
  // schedules its own, 86400 seconds or one day ahead.
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "cancel play_again7",
                       "schedule play_again8 86400 Don't miss out! Play today's Quorbel level"}));
}

TEST(stage_goal, each_day_has_its_child) {
  for (const auto& [stage, child] :
       {std::pair{0, 5}, {10, 5}, {16, 1}, {29, 4}, {24, 6}, {139, 14}, {365, 22}}) {
    EXPECT_EQ(baby_type_for(stage, false), child) << stage;
  }
  EXPECT_EQ(baby_type_for(24, true), 4);

  test_game game;
  enter_day(game, 139);
  // The ground is the sixth row, so its top is at 5 * tile_size, and the child's lowest pixel is
  // the one just above.
  EXPECT_EQ(game.the<baby>().bounds().bottom, 5 * tile_size - 1)
      << "a tall one stands on the floor";
}

TEST(stage_goal, the_child_talks_once_and_a_carried_star_is_recorded_once) {
  test_game game;
  auto& stars = globals(game.w).progress.edit().stars_list;
  // Starts with 42 recorded stars, numbered 100 to 141, so stage 2 is not among them and its star
  // must make the count 43.
  stars.resize(42);
  std::iota(stars.begin(), stars.end(), 100);

  for (const bool first_visit : {true, false}) {
    enter_day(game, 2);
    EXPECT_EQ(game.count("checkpoint"), 0) << "timed play has none";
    game.emerge();
    game.run_until([&] { return game.the<baby>().dialog_complete; }, {key::right});
    // The conversation opens on the first visit only. The second visit carries the star again, but
    // the list stays at 43.
    EXPECT_EQ(globals(game.w).dialog_box_open, first_visit);
    for (int i = 0; i < 2000 && globals(game.w).dialog_box_open; ++i) game.press(key::space);
    EXPECT_EQ(globals(game.w).progress->stars_list.size(), 43U);
    EXPECT_TRUE(globals(game.w).possum_mode_unlocked);
  }
}

TEST(stage_goal, in_untimed_play_a_checkpoint_keeps_the_place_and_the_star) {
  test_game game;
  enter_day(game, 0);
  game.emerge();
  globals(game.w).timer_mode = false;
  // Timed play was still on when the room was entered, so no checkpoint is left from the drawing.
  // This one is made by hand at 256, the column of f (8 * 32), and told of the room's start
  // itself.
  game.w.create("checkpoint", {256, 64}, 0).room_started(game.w);
  game.run_until([&] { return globals(game.w).checkpoint_passed; }, {key::right});
  EXPECT_TRUE(globals(game.w).star_collected);

  enter_day(game, 0);
  // The second entry puts the hero beside the checkpoint instead of at the S of the drawing.
  EXPECT_EQ(game.the<hero_body>().position(), (point{256 + 46, 159 + 4}));
}

}  // namespace
}  // namespace quorbel
