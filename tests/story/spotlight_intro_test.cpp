/*
 * Plays the SpotlightIntro room frame by frame, once untouched and once with presses of z. Both
 * tests finish by counting the frames until the room is called "Title", so they pin the timing of
 * the ending as well as its sounds.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace quorbel {
namespace {

int frames_to_title(test_game& game) {
  return game.run_until([&] { return game.w.room().name == "Title"; }, {}, 1500);
}

TEST(spotlight_intro, lights_wakes_and_loses_its_sleeper_then_goes_dark_and_to_the_title) {
  test_game game;
  game.w.enter_room("SpotlightIntro");
  game.run(200);
  EXPECT_EQ(game.the("sleeping_pibbet").sprite, "spr_sleeping_pibbet_sleep"_sprite);
  EXPECT_EQ(game.count("spotlight_dust"), 12);
  EXPECT_TRUE(game.heard("snd_snore"_sound));

  game.run(320);
  EXPECT_TRUE(game.heard("snd_yawn"_sound));
  EXPECT_TRUE(game.heard("snd_jump"_sound));
  game.run_until([&] { return game.count("sleeping_pibbet") == 0; });
  // Clears what was heard so far, so the next check covers just the 48 frames that follow.
  game.forget_sounds();
  game.run(48);
  EXPECT_TRUE(game.heard("snd_spotlight_off"_sound));
  EXPECT_EQ(frames_to_title(game), 72);
}

TEST(spotlight_intro, a_press_in_the_first_half_second_is_ignored_and_the_next_one_skips) {
  test_game game;
  game.w.enter_room("SpotlightIntro");
  // A press takes two frames, so the second one begins 42 frames in.
  game.press(key::z);
  game.run(40);
  ASSERT_EQ(game.w.room().name, "SpotlightIntro");
  game.press(key::z);
  EXPECT_TRUE(game.heard("snd_ui_click"_sound));
  EXPECT_EQ(frames_to_title(game), 30);
}

}  // namespace
}  // namespace quorbel
