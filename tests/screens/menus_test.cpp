/*
 * Works the pause menu and the settings by key, pad and touch, and checks which button is chosen,
 * what the toggles do at once and when input is dropped. Both menus are a cursor_menu, so the
 * helpers open either one and hand back the same type. The waits after opening matter, as the
 * menus do not take input at any moment.
 */
#include <gtest/gtest.h>

#include "engine/draw_list.h"
#include "screens/adjust_controls.h"
#include "screens/cursor_menu.h"
#include "screens/screen_game.h"

namespace quorbel {
namespace {

constexpr sound_id music = "snd_snow_theme"_sound;

cursor_menu& pause(screen_game& game) {
  game.press(key::escape);
  game.run(50);
  return game.the<cursor_menu>();
}

cursor_menu& open_settings(screen_game& game) {
  game.w.enter_room("PQSettings");
  game.run(6);
  return game.the<cursor_menu>();
}

// Only the chosen button keeps its colours; the others are drawn grey.
std::vector<bool> in_colour(const world& w, const cursor_menu& menu) {
  std::vector<bool> coloured;
  for (const handle<menu_button> each : menu.list_buttons) {
    // Each button draws on a list of its own, so its first command is its picture. Were that
    // another kind of command, std::get would throw and fail the test.
    draw_list list;
    canvas c(list, w.view);
    w.get(each)->draw(w, c);
    coloured.push_back(std::get<draw_cutout>(list.commands.at(0)).shade == shading::normal);
  }
  return coloured;
}

TEST(menus, show_the_chosen_button_alone_in_colour) {
  screen_game game;
  const cursor_menu& paused = pause(game);
  // The pause menu opens on its third button, and Left goes one back to the second.
  EXPECT_EQ(in_colour(game.w, paused), (std::vector{false, false, true, false, false, false}));
  game.press(key::left);
  EXPECT_EQ(in_colour(game.w, paused), (std::vector{false, true, false, false, false, false}));

  const cursor_menu& settings = open_settings(game);
  game.press(key::down);
  EXPECT_EQ(in_colour(game.w, settings), (std::vector{false, true, false, false, false}));
}

TEST(pause_menu, hushes_the_music_until_it_closes_and_leaves_nothing_behind) {
  screen_game game;
  pause(game);
  EXPECT_EQ(game.w.audio.gain(music), 0.3);
  game.press(key::down);
  // The first Enter switches the music off and the next round's switches it on again, back to the
  // paused 0.3 and not to 1. If the second press of a round counted, it would undo the first.
  for (const double gain : {0.0, 0.3}) {
    game.press(key::enter);
    game.press(key::enter);  // dropped, like any press just after a toggle
    game.run(10);
    EXPECT_EQ(game.w.audio.gain(music), gain);
  }
  game.run(1, {key::escape});
  EXPECT_EQ(game.w.audio.gain(music), 1);
  // The gain is back at 1 in the very frame of the Escape, while the game stays paused for 42
  // frames more.
  EXPECT_EQ(game.run_until([&] { return !game.g().game_paused; }), 42);
  EXPECT_EQ(game.count("menu_button") + game.count("modal_inner") + game.count("pause_menu"), 0);
}

TEST(pause_menu, a_restart_survives_back_and_a_late_pause) {
  screen_game game;
  pause(game);
  game.press(key::left);
  // Enter on the restart button and Escape come in one frame, and the restart must win.
  game.run(1, {key::enter, key::escape});
  game.run(125);
  game.press(key::escape);
  game.run(15);
  // Well over a hundred frames have run since the menu opened, so a room frame below 10 proves
  // that the room was entered anew.
  EXPECT_LT(game.w.room_frame(), 10);
  EXPECT_FALSE(game.g().game_paused);
  EXPECT_EQ(game.w.audio.gain(music), 1);
}

TEST(pause_menu, the_switch_has_confirm_and_back_the_other_way_round) {
  screen_game game(operating_system::nintendo_switch);
  pause(game);
  game.press(key::down);
  game.press_pad(pad_button::face2);
  EXPECT_TRUE(game.g().music_disabled);
}

TEST(pause_menu, a_phone_pauses_by_touch_and_drags_the_pad_within_its_half) {
  screen_game game(operating_system::android);
  game.touch(game.the("pause_button"));
  EXPECT_FALSE(game.g().game_paused) << "the button is still hidden";
  game.run(30);
  game.touch(game.the("pause_button"));
  game.run(50);

  // Touches are given in view coordinates, so the screen's corner is taken off the centre.
  const point grip = game.the<adjust_controls>().centre() - game.g().screen().corner();
  game.hold_finger(grip, 8);
  EXPECT_FALSE(game.g().custom_direction_hint) << "a touch is not a drag";
  // The finger's x is followed within limits: 90 stays 90, 700 stops at 180 and -20 stops at 0.
  for (const auto& [finger, pad] : {std::pair{90, 90}, {700, 180}, {-20, 0}}) {
    game.hold_finger({1.0 * finger, 100});
    EXPECT_EQ(game.g().custom_direction_hint_pos, pad);
  }
}

TEST(settings, a_held_key_repeats_and_stops_at_the_last_row) {
  screen_game game;
  const cursor_menu& menu = open_settings(game);
  // The first step comes on the first frame and the next ones on frames 15, 30 and 45 of the hold,
  // which takes the cursor from row 0 to row 4.
  for (const int frames : {1, 14, 15, 15}) {
    const int from = menu.list_selected;
    EXPECT_EQ(game.run_until([&] { return menu.list_selected != from; }, {key::down}), frames);
  }
  // Sixty frames would be enough for several more steps, so the list neither wraps nor runs past
  // its end.
  game.run(60, {key::down});
  EXPECT_EQ(menu.list_selected, 4);
}

TEST(settings, toggles_act_at_once_and_back_locks_them) {
  screen_game game(operating_system::ios);
  const cursor_menu& menu = open_settings(game);
  const auto touch_row = [&](int row) { game.touch(*game.w.get(menu.list_buttons[row])); };
  game.forget_sounds();
  touch_row(1);
  // Row 1 switches the sounds off before its own click could be heard.
  EXPECT_FALSE(game.heard("snd_ui_click"_sound));
  EXPECT_EQ(game.w.audio.gain("snd_snow_ambience"_sound), 0);
  touch_row(2);
  EXPECT_EQ(game.w.audio.gain("snd_pq_landing"_sound), 0);
  touch_row(4);
  // Row 4 was the way back, so this touch on the timer's row comes too late and must change
  // nothing.
  touch_row(0);
  EXPECT_FALSE(game.g().show_timer);
  game.run(57);
  EXPECT_TRUE(game.g().come_from_settings);
}

}  // namespace
}  // namespace quorbel
