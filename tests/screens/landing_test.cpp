/*
 * Drives the landing room, where the card offers the stage of the day, and checks its countdown,
 * change at midnight, preview, music and leaderboard. The tests set the scripted clock, system or
 * store first, then open the room and press keys or tap the card. Frame counts matter throughout:
 * a second is 60 frames, and the 48 that open_landing runs are part of the sum.
 */
#include <gtest/gtest.h>

#include "engine/draw_list.h"
#include "engine/text.h"
#include "frame/accounts.h"
#include "frame/days.h"
#include "frame/globals.h"
#include "frame/stage_number.h"
#include "screens/landing_displays.h"
#include "screens/lettering.h"
#include "screens/pq_level_box.h"
#include "screens/stage_preview.h"
#include "stages/game.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

void open_landing(test_game& game) {
  game.w.enter_room("PQLanding");
  game.run(48);
}

std::string next_room(test_game& game) {
  game.run_until([&] { return game.w.room().name != "PQLanding"; });
  return game.w.room().name;
}

// The point is relative to the card, while touches are relative to the view, so the card's
// position is added and the view's corner taken off. The finger is down for one frame, and the 15
// after it run without a touch.
void tap(test_game& game, point on_card) {
  input_state held;
  held.touches[0] = {true, game.the<pq_level_box>().position() + on_card - game.w.view.corner()};
  game.run(1, held);
  game.run(15);
}

// The board holds a single row, the player's own, whatever the rank. It replaces the former board,
// so a later call acts as a change of placing.
void rank_player(test_game& game, int rank) {
  scripted_store& store = *game.devices.store();
  board_row own;
  own.rank = rank;
  own.user_id = store.player_id();
  store.board = {{own}, rank};
}

TEST(landing, every_stages_name_fits_the_card) {
  for (int stage = 1; stage <= stage_count; ++stage) {
    const std::string name = upper_case(day_of(stage).level_name);
    EXPECT_LE(text_width(landing_card::name_font, name), landing_card::name_width) << name;
  }
}

TEST(landing, midnight_brings_the_next_days_stage) {
  // Stage 366 is 29 February, numbered after 31 December so that 1 March is stage 60 in any year.
  // A common year goes from 59 to 60, a leap year from 59 to 366 and then to 60.
  struct night {
    const char* begins;
    int stage_before;
    int stage_after;
  };
  for (const auto& [begins, before, after] :
       {night{"2027-12-31T23:59:58", 365, 1}, night{"2028-12-31T23:59:58", 365, 1},
        night{"2027-02-28T23:59:58", 59, 60}, night{"2028-02-28T23:59:58", 59, 366},
        night{"2028-02-29T23:59:58", 366, 60}}) {
    SCOPED_TRACE(begins);
    test_game game;
    game.devices.clock().set(*parse_date_time(begins));
    open_landing(game);
    EXPECT_EQ(game.the<pq_level_box>().current_level, before);

    // The clock starts two seconds, or 120 frames, before midnight. Opening the landing uses 48 of
    // them, so these 90 end 18 frames into the new day, while the card is still changing.
    game.run(90);
    game.press(key::enter);  // too late for the old day, and too early for the new
    game.run(150);
    // Still being here shows that the early Enter was dropped and not kept for later.
    ASSERT_EQ(game.w.room().name, "PQLanding");
    game.press(key::enter);
    EXPECT_EQ(next_room(game), stage_room_name(after));
    EXPECT_EQ(globals(game.w).dow, game.devices.clock().local_time().weekday());
  }
}

TEST(landing, counts_down_to_midnight) {
  // The count runs to 23:59:59 and not to 24:00:00: the day's last second shows zero, and midnight
  // itself shows 23:59:59.
  EXPECT_EQ(countdown_text({.hour = 23, .minute = 59, .second = 59}), "NEW LEVEL IN 00:00:00");
  EXPECT_EQ(countdown_text({}), "NEW LEVEL IN 23:59:59");
}

TEST(landing, of_two_actions_in_one_frame_the_first_wins) {
  test_game game;
  open_landing(game);
  // Enter leads to the stage and P to the costume shop. Both go down in the same frame, and the
  // room that follows tells which one won.
  game.run(1, {key::enter, key::p});
  EXPECT_EQ(game.run_until([&] { return game.w.room().name != "PQLanding"; }), 78 + 1);
  EXPECT_EQ(game.w.room().name, "Level1");
}

TEST(landing, every_stage_gives_a_preview) {
  const test_game game;
  for (const std::string& room : room_names(test_content_folder())) {
    const int stage = stage_number_of(room);
    // Rooms that are no stage have the number 0 and no preview.
    if (stage == 0) continue;
    EXPECT_GT(preview_of_stage(game.w, stage, {488, 264})->commands.size(), 10U) << room;
  }
}

TEST(landing, the_preview_leaves_no_trace_of_its_stage) {
  test_game game(operating_system::ios);
  // Calls made while the game started would hide the answer, so the list is emptied before the
  // landing builds its preview.
  game.devices.phone()->calls.clear();
  open_landing(game);
  EXPECT_EQ(globals(game.w).last_stage_played, 0);
  EXPECT_FALSE(game.heard("snd_snow_ambience"_sound));
  EXPECT_TRUE(game.devices.phone()->calls.empty());
}

TEST(landing, the_music_plays_on_through_the_costume_shop) {
  test_game game;
  open_landing(game);
  // With the record emptied here, the two checks at the end differ: the music is playing, yet it
  // was not started again.
  game.forget_sounds();
  game.press(key::p);
  ASSERT_EQ(next_room(game), "PQCostumes");
  game.press(key::escape);
  game.run(120);
  EXPECT_EQ(game.w.room().name, "PQLanding");
  EXPECT_TRUE(game.w.audio.playing("snd_pq_landing"_sound));
  EXPECT_FALSE(game.heard("snd_pq_landing"_sound));
}

TEST(landing, the_music_starts_over_after_midnight_and_is_silent_when_switched_off) {
  constexpr sound_id music = "snd_pq_landing"_sound;
  for (const bool disabled : {false, true}) {
    test_game game;
    globals(game.w).music_disabled = disabled;
    game.devices.clock().set(*parse_date_time("2028-01-01T23:59:58"));
    open_landing(game);
    ASSERT_TRUE(game.w.audio.playing(music));
    // The old day's music has to stop before the new day's start can be seen; waiting for it to
    // play without this would end at once.
    ASSERT_GT(game.run_until([&] { return !game.w.audio.playing(music); }), 0);
    EXPECT_GT(game.run_until([&] { return game.w.audio.playing(music); }), 0);
    EXPECT_EQ(game.the<pq_level_box>().current_level, 2);
    // Switched off, the music still plays, but at no volume.
    EXPECT_EQ(game.w.audio.gain(music), disabled ? 0 : 1);
  }
}

TEST(landing, a_desktop_has_a_leaderboard_only_with_a_store) {
  for (const bool has_store : {false, true}) {
    test_game game;
    game.devices.has_store = has_store;
    game.devices.net().online = true;
    if (has_store) rank_player(game, 12);
    open_landing(game);
    EXPECT_EQ(game.the<pq_level_box>().shows_placing, has_store);
    game.press(key::l);
    ASSERT_EQ(game.count("lb_overlay"), has_store ? 1 : 0);
    if (!has_store) continue;
    EXPECT_EQ(game.the<pq_level_box>().placing, "_12 WORLDWIDE");

    // The rank changes while the overlay is open. The card shows 11 once it has closed, so the
    // placing is asked for again and not kept from the first time.
    rank_player(game, 11);
    game.run(60);
    game.press(key::escape);
    game.run(100);
    EXPECT_EQ(game.the<pq_level_box>().placing, "_11 WORLDWIDE");
    game.press(key::enter);
    EXPECT_EQ(next_room(game), "Level1");
  }
}

TEST(landing, androids_leaderboard_button_signs_in_first) {
  constexpr point lb_button{490, 150};
  test_game game(operating_system::android);
  open_landing(game);
  // The first tap is spent on signing in and opens no message; the same tap, once signed in, does.
  tap(game, lb_button);
  EXPECT_TRUE(accounts(game.w).gpg_ok);
  EXPECT_EQ(game.count("lb_message"), 0);
  tap(game, lb_button);
  EXPECT_EQ(game.count("lb_message"), 1);
}

}  // namespace
}  // namespace quorbel
