/*
 * Plays the real tutorial room from start to finish and checks that its tips fit their bubble. The
 * recorded key route is replayed once for each system, with every frame's keys turned into pad or
 * touch input by played_on, so one route covers three ways of playing. The second test plays
 * nothing: it reads the room file as text and measures each tip.
 */
#include <gtest/gtest.h>

#include "engine/catalogue.h"
#include "engine/files.h"
#include "engine/statement.h"
#include "engine/text.h"
#include "frame/globals.h"
#include "platform/scripted/input_script.h"
#include "stage/dialog_text.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

std::string tutorial_file() { return test_rooms()->plan("Tutorial")->file; }

// The same run with a pad, or with two thumbs, in place of the keys.
input_state played_on(operating_system system, const input_state& keyboard) {
  const bool left = keyboard.keys.has(key::left);
  const bool right = keyboard.keys.has(key::right);
  const bool jump = keyboard.keys.has(key::space);
  input_state held;
  if (system == operating_system::android) {
    // The jump thumb rests on the right of the screen and the walking thumb on the left, at 90 for
    // left and 220 for right. With neither direction held, the second touch is up. If both are
    // held, left wins here and on the stick.
    held.touches[0] = {jump, {800, 400}};
    held.touches[1] = {left || right, {left ? 90.0 : 220.0, 430}};
  } else if (system == operating_system::ps4) {
    held.pads[0] = {.connected = true, .stick = {left ? -1.0 : (right ? 1.0 : 0.0), 0}};
    held.pads[0].buttons.set(pad_button::face1, jump);
  } else {
    held = keyboard;
  }
  return held;
}

TEST(tutorial, plays_from_the_ground_to_the_landing_screen_by_keys_pad_and_touch) {
  const input_script route = read_input_script(route_path(tutorial_file()));
  for (const auto system :
       {operating_system::windows, operating_system::ps4, operating_system::android}) {
    SCOPED_TRACE(static_cast<int>(system));
    test_game game(system);
    game.w.enter_room("Tutorial");
    // A fresh playback for each system starts the route from its first frame.
    for (input_playback playback(route); !playback.finished();) {
      game.run(1, played_on(system, playback.next()));
      ASSERT_LE(game.count("tutorial_tip"), 1);
    }
    ASSERT_TRUE(globals(game.w).stage_clear);
    EXPECT_TRUE(game.heard("snd_granpib_voice_a"_sound));
    EXPECT_EQ(game.count("tutorial_tip") + game.count("help_sign_overlay"), 0);

    input_state confirm;
    for (int frame = 0; frame < 3000 && game.w.room().name == "Tutorial"; ++frame) {
      // The key goes up and down on alternate frames, since a key held throughout would count as a
      // single press and the pages would stop turning.
      confirm.keys.set(key::space, frame % 2 == 0);
      game.run(1, played_on(system, confirm));
    }
    EXPECT_EQ(game.w.room().name, "PQLanding");
  }
}

TEST(tutorial, every_tip_fits_the_bubble_on_the_narrowest_view_that_shows_it) {
  const std::string room = read_content_file(tutorial_file());
  const font_info& font = info_of("tutorial_font"_font);
  for (const std::string_view line : split(room, '\n')) {
    if (!line.starts_with("mark") || line.find("tutorial_trigger") == line.npos) continue;
    const bool has_tablet_text = line.find("tablet_text") != line.npos;
    for (const auto& [name, value] : parse_statement(line, 0).settings) {
      if (!name.ends_with("_text")) continue;
      SCOPED_TRACE(value.text);
      // A line with its own tablet_text shows that on tablets. Without one, dialog_text and
      // mobile_text may appear there, so they too must fit the narrower 720 view.
      const bool on_tablets =
          name == "tablet_text" ||
          (!has_tablet_text && (name == "dialog_text" || name == "mobile_text"));
      // The tip may take two lines at the most, with the limit worked out as for a dialog page.
      EXPECT_LE(break_lines(value.text, dialog_line_limit(on_tablets ? 720 : 960)).size(), 2U);
      for (const char character : value.text) EXPECT_NE(font.find(character), nullptr);
    }
  }
}

}  // namespace
}  // namespace quorbel
