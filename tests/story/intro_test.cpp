#include <gtest/gtest.h>

#include "frame/globals.h"
#include "story/cutscene_baby.h"
#include "story/cutscene_pibbet.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

int frames_to_tutorial(test_game& game) {
  return game.run_until([&] { return game.w.room().name == "Tutorial"; });
}

TEST(Intro, PlaysToTheTutorialAtAnyScreenWidth) {
  for (const int width : {720, 960, 1260}) {
    SCOPED_TRACE(width);
    test_game game;
    globals(game.w).screen_width = width;
    game.w.enter_room("CutscenePQIntro");
    game.run(985);
    EXPECT_TRUE(game.heard("snd_snore"_sound));
    EXPECT_TRUE(game.heard("snd_baby_voice_a"_sound));

    game.run(85);
    EXPECT_EQ(game.the<cutscene_pibbet>().bounds().bottom, 543);
    EXPECT_GT(game.the<cutscene_pibbet>().hspeed, 0);
    EXPECT_EQ(game.count("snooze_z") + game.count("exclamation"), 0);
    for (const cutscene_baby& child : game.w.all<cutscene_baby>()) {
      EXPECT_EQ(on_screen(game.w, child), child.colour == 6);
    }

    EXPECT_GT(frames_to_tutorial(game), 0);
    EXPECT_TRUE(game.heard("snd_big_thud"_sound));
    EXPECT_TRUE(game.heard("snd_splat"_sound));
  }
}

TEST(Intro, TakesTwoSeparatePressesToSkip) {
  test_game game;
  game.w.enter_room("CutscenePQIntro");
  game.press(key::enter);  // too early
  game.run(30);
  game.press(key::enter);
  game.press(key::enter);  // too soon after the first
  game.run(100);
  ASSERT_EQ(game.w.room().name, "CutscenePQIntro");

  game.run(1, {key::enter});
  EXPECT_EQ(frames_to_tutorial(game), 54 + 1);
}

TEST(Cutscene, AWorldsSceneShowsItsCardsAndEndsBehindTheBars) {
  test_game game;
  game.enter("size 960 540\nplace cutscene_logic 0 0", "CutscenePort");
  game.run(100);
  ASSERT_EQ(game.count("cutscene_titles"), 2);
  EXPECT_LT(game.the("cutscene_title_right").x, 800);

  game.press(key::enter);
  game.run(6);
  game.press(key::enter);
  game.run(200);
  EXPECT_EQ(game.w.room().name, "CutscenePort");
  EXPECT_NEAR(game.the("letterbox").y, -5, 0.001);
  EXPECT_NEAR(game.the("cutscene_title_right").x, 960, 0.001);
}

}  // namespace
}  // namespace quorbel
