/*
 * Checks conversations from the breaking of lines to the last press that shuts the box. Most tests
 * open a dialog through start, run frames or press space, and then read the world: the open flag
 * in the globals, the portrait's sprite, the sounds started and the pad motors. The line-breaking
 * tests need no running game and call the text functions directly, one of them over the dialog of
 * every day in the calendar.
 */
#include <gtest/gtest.h>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "engine/text.h"
#include "frame/days.h"
#include "frame/globals.h"
#include "stage/baby.h"
#include "stage/dialog_text.h"
#include "stage/portrait.h"
#include "support/test_game.h"

namespace quorbel {

struct eavesdropper : object<eavesdropper>, dialog_listener {
  void dialog_closed(world& w) override {
    // Adds 1 only when the box is already marked shut, so a callback that came before the flag was
    // cleared would leave the count at 0 and fail the test that expects 1.
    calls_with_box_shut += globals(w).dialog_box_open ? 0 : 1;
  }

  int calls_with_box_shut = 0;
};
QUORBEL_OBJECT(eavesdropper);

namespace {

using lines = std::vector<std::string>;

constexpr int time_to_type_a_page = 200;

void start(test_game& game, conversation talk) {
  game.enter("size 960 540\nplace baby 400 400", "Level24");
  open_dialog(game.w, std::move(talk), &game.w.create<eavesdropper>({}, 0));
}

int presses_to_close(test_game& game) {
  int presses = 0;
  // The cap of 100 presses keeps a box that never shuts from hanging the test; the count then
  // comes back as 100.
  for (; globals(game.w).dialog_box_open && presses < 100; ++presses) {
    game.run(time_to_type_a_page);
    game.press(key::space);
  }
  return presses;
}

// The names of the sounds that a stretch of typing starts.
std::string sounds_of(test_game& game, int frames) {
  std::string heard;
  for (; frames > 0; --frames) {
    // One frame at a time, because the sound commands are read after each frame.
    game.run(1);
    for (const sound_command& command : game.w.audio.commands()) {
      if (command.what != sound_command::action::play) continue;
      const std::string& name = info_of(command.sound).name;
      // Drops the 15 characters of "snd_baby_voice_" or the 4 of "snd_", so snd_baby_voice_a_high
      // is heard as "a_high" and snd_barf as "barf".
      heard += name.substr(name.starts_with("snd_baby_voice_") ? 15 : 4) + " ";
    }
  }
  return heard;
}

TEST(dialog, breaks_lines_at_spaces_and_cuts_a_word_that_fills_one) {
  EXPECT_EQ(dialog_line_limit(960), 45);
  EXPECT_EQ(dialog_line_limit(1170), 56);
  EXPECT_EQ(break_lines("one two", 7), lines{"one two"});
  // The space stays at the end of the line it closes and does not count against the limit: "one
  // two " has 8 characters under a limit of 7. Longer words are cut by characters, not bytes, as
  // the accented line below shows, and empty text still gives one empty line.
  EXPECT_EQ(break_lines("one two six", 7), (lines{"one two ", "six"}));
  EXPECT_EQ(break_lines("one three", 7), (lines{"one ", "three"}));
  EXPECT_EQ(break_lines("a wheeeeeeee", 4), (lines{"a ", "whee", "eeee", "ee"}));
  EXPECT_EQ(break_lines("ééééé", 4), (lines{"éééé", "é"}));
  EXPECT_EQ(break_lines("", 4), lines{""});
}

// The lines are broken by count, allowing 16 pixels a character, and the letters are narrower: no
// line may run past what its count allows, on a desktop, a phone or a tablet.
TEST(dialog, every_days_conversation_fits_the_box) {
  constexpr std::size_t most_lines = 6;
  constexpr int character_width = 16;
  test_rooms();
  const font_info& font = info_of("font_dialog"_font);
  for (int stage = 1; stage <= stage_count; ++stage) {
    for (const std::string_view paragraph : split(day_of(stage).dialog, '|')) {
      SCOPED_TRACE(std::to_string(stage) + ": " + std::string(paragraph));
      EXPECT_FALSE(paragraph.empty());
      EXPECT_LE(break_lines(paragraph, dialog_line_limit(960)).size(), most_lines);
      for (const int view_width : {960, 1170, 720}) {
        const int limit = dialog_line_limit(view_width);
        for (const std::string& line : break_lines(paragraph, limit)) {
          // On a view 960 wide the limit is 45 characters, so a line may measure at most 45 * 16 =
          // 720 pixels.
          EXPECT_LE(text_width("font_dialog"_font, shown_part(line, character_count(line))),
                    limit * character_width)
              << line;
        }
      }
      for (const std::string_view word : split(paragraph, ' ')) {
        EXPECT_LE(character_count(word), dialog_line_limit(720)) << "a tablet would cut it";
      }
      for (std::string_view rest = paragraph; !rest.empty();) {
        EXPECT_NE(font.find(take_character(rest)), nullptr);
      }
    }
  }
}

TEST(dialog, takes_a_press_for_each_scroll_and_paragraph_then_calls_back_once) {
  // With its space this is 45 characters, exactly the limit at 960, so the second paragraph breaks
  // into four full lines and a fifth holding "five".
  const std::string line = std::string(44, 'x') + " ";
  test_game game;
  start(game, {"Short.|" + line + line + line + line + "five|Bye."});
  // One press for "Short.", four for the five-line paragraph (three scrolls and one to leave it)
  // and one for "Bye.".
  EXPECT_EQ(presses_to_close(game), 1 + 4 + 1);
  EXPECT_EQ(game.the<eavesdropper>().calls_with_box_shut, 1);
  EXPECT_EQ(game.count("speech") + game.count("portrait"), 0);
}

TEST(dialog, holding_types_faster_but_turns_no_page) {
  for (const bool held : {false, true}) {
    test_game game;
    start(game, {std::string(40, 'x') + "|Next."});
    const auto& face = game.the<portrait>();
    game.run(1);
    const auto at_rest = [&] { return face.sprite != "spr_portrait_pibbet_speak"_sprite; };
    // Forty letters take 80 more frames untouched, two frames a letter, and 41 with space held.
    EXPECT_EQ(held ? game.run_until(at_rest, {key::space}) : game.run_until(at_rest),
              held ? 41 : 80);
    // Space stays down long after the page is typed; a held button that turned the page would
    // bring in the second speaker.
    if (held) game.run(60, {key::space});
    EXPECT_GT(face.y, 270) << "still the first speaker, at the bottom";
  }
}

// What the solver waits for, so that a press turns the page in every copy of the world at once.
TEST(dialog, waits_for_a_press_only_with_its_page_typed_and_the_button_up) {
  test_game game;
  start(game, {std::string(40, 'x') + "|Next."});
  game.run(10, {key::space});
  EXPECT_FALSE(dialog_waits_for_press(game.w)) << "still typing";
  game.run(60, {key::space});
  EXPECT_FALSE(dialog_waits_for_press(game.w)) << "the button is still down";
  // A frame without the key releases the button, which is the last condition the wait needs.
  game.run(1);
  EXPECT_TRUE(dialog_waits_for_press(game.w));
  game.press(key::space);
  EXPECT_FALSE(dialog_waits_for_press(game.w)) << "the next paragraph has begun";
}

TEST(dialog, sings_vowels_high_at_first_and_on_every_fifth_until_a_marker) {
  test_game game;
  start(game, {"hY hooo h h ha he hi ho hu ha#ha|ha.", "baby1", "baby2"});
  // Y sings as e, the marker itself makes the last sound, and the "ha" after it adds nothing. The
  // next paragraph starts high again.
  EXPECT_EQ(sounds_of(game, 100), "e_high o_high o_high a e i o u_high a fart ");
  game.press(key::space);
  EXPECT_EQ(sounds_of(game, 20), "a_high ");
}

TEST(dialog, the_possum_child_screeches_and_then_is_sick) {
  test_game game;
  start(game, {"AAAAH|Hm.|BLEUGH", "baby6", "pibbet"});
  // A run of capital vowels gives one screech here instead of a voice for each letter.
  EXPECT_EQ(sounds_of(game, 30), "screech ");
  game.press(key::space);
  game.run(30);
  game.press(key::space);
  game.run(4);
  EXPECT_TRUE(game.heard("snd_barf"_sound));
  EXPECT_EQ(game.count("baby6_barf"), 1);
  game.run(30);
  EXPECT_EQ(game.count("baby6_barf"), 0);
  EXPECT_EQ(game.the<baby>().sprite, "spr_baby6_left"_sprite);
}

TEST(dialog, the_screech_shakes_the_playing_pad_unless_vibration_is_off) {
  for (const bool vibrate : {true, false}) {
    test_game game(operating_system::ps4);
    globals(game.w).vibrate = vibrate;
    globals(game.w).keyboard_mode = false;
    // Both pads are connected but pad 1 is the one in play, so a motor running on pad 0 would mean
    // the wrong player is shaken.
    globals(game.w).playing_index = 1;
    input_state pads;
    pads.pads[0].connected = pads.pads[1].connected = true;
    start(game, {"AAAAH", "baby6"});
    game.run(10, pads);
    EXPECT_EQ(game.devices.motors().now(0).left, 0);
    EXPECT_EQ(game.devices.motors().now(1).left, vibrate ? 0.4 : 0);
  }
}

}  // namespace
}  // namespace quorbel
