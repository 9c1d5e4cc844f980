/*
 * Checks how the title screen is left by key or by pad and, on an Xbox, how a user is bound first,
 * and then how a shaken camera settles. What a press led to is read from the room, the playing
 * pad, the active user or the snd_pop sound that goes with a start. Presses right after the room
 * opens are ignored, so open_title runs 30 frames before anything is pressed.
 */
#include <gtest/gtest.h>

#include "frame/accounts.h"
#include "frame/globals.h"
#include "screens/screen_cameras.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

void open_title(test_game& game) {
  game.w.enter_room("Title");
  game.run(30);
}

void click_pad(test_game& game, int pad, pad_button button) {
  input_state held;
  held.pads.at(pad).connected = true;
  held.pads.at(pad).buttons.set(button);
  game.run(1, held);
  // The button is released but the pad stays connected, so the frames after the click do not look
  // like a lost pad.
  held.pads.at(pad).buttons = {};
  game.run(3, held);
}

TEST(title, leads_to_the_intro_once_and_then_to_the_landing) {
  test_game game;
  // Both rounds use one game, so the second knows that the intro has been shown and goes straight
  // to the landing.
  for (const char* next : {"CutscenePQIntro", "PQLanding"}) {
    game.w.enter_room("Title");
    game.press(key::enter);  // too early
    game.run(200);
    game.run(1, {key::enter});
    // Escape would quit from an idle title, as the end of the test shows, but not once Enter has
    // begun the way out.
    game.run(1, {key::escape});
    EXPECT_EQ(game.run_until([&] { return game.w.room().name == next; }), 138);
    EXPECT_FALSE(game.w.quit_requested());
  }
  open_title(game);
  game.press(key::escape);
  EXPECT_TRUE(game.w.quit_requested());
}

TEST(title, the_pad_that_confirms_becomes_the_playing_pad) {
  test_game game(operating_system::ps4);
  open_title(game);
  click_pad(game, 1, pad_button::face1);
  EXPECT_EQ(globals(game.w).playing_index, 1);
  EXPECT_TRUE(game.heard("snd_pop"_sound));
}

TEST(title, the_xbox_binds_a_user_before_it_starts) {
  test_game game(operating_system::xbox_one);
  scripted_xbox& xbox = *game.devices.xbox();
  // User 7 is signed in, but pad 2 is not tied to that user, so the click has to open the picker.
  xbox.users_signed_in.insert(7);
  open_title(game);

  xbox.picker_choice = no_user;
  click_pad(game, 2, pad_button::face1);  // nobody's pad, and the picker is cancelled
  EXPECT_FALSE(accounts(game.w).xbox_can_start);

  xbox.picker_choice = 7;
  click_pad(game, 2, pad_button::face1);
  EXPECT_EQ(accounts(game.w).active_user, 7);
  EXPECT_EQ(globals(game.w).playing_index, 2);

  xbox.picker_choice = 1;
  // With a user already bound, this button picks another one and does not start the game; the
  // start is left to the next click.
  click_pad(game, 2, pad_button::face4);
  EXPECT_EQ(accounts(game.w).active_user, 1);
  EXPECT_FALSE(game.heard("snd_pop"_sound));

  click_pad(game, 2, pad_button::face1);
  EXPECT_TRUE(game.heard("snd_pop"_sound));
}

TEST(screen_camera, shakes_the_view_but_not_the_corner_and_comes_back_to_rest) {
  test_game game;
  // The camera stands at the middle of a room of 960 by 540, so at rest the view's corner is the
  // origin.
  game.enter("size 960 540\nplace overworld_camera 480 270");
  game.the<overworld_camera>().shakeValue = 1.2;
  game.run(3);
  EXPECT_NE(game.w.view.corner(), point{});
  EXPECT_EQ(globals(game.w).screen().corner(), point{});
  game.run(10);
  EXPECT_EQ(game.w.view.corner(), point{});
}

}  // namespace
}  // namespace quorbel
