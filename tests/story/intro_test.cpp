/*
 * Plays story cutscenes frame by frame and checks what stands on the screen, what has been heard
 * and which room comes next. The intro is entered as the game's own room, while the later tests
 * build a small room from text, name it after the scene where the name matters, and let the
 * scene's objects act in it. Globals that a scene reads or replaces are written before the room is
 * entered, and the checks follow after counted frames.
 */
#include <gtest/gtest.h>

#include "engine/kind.h"
#include "frame/globals.h"
#include "story/cutscene_baby.h"
#include "story/cutscene_pibbet.h"
#include "support/test_game.h"

namespace quorbel {

// A bus that does nothing but count. It does not remove whoever boards, so a test that finds no
// children left has seen the cutscene's own code take them away.
struct toy_bus : object<toy_bus, boardable> {
  static void describe(kind<toy_bus>& k) { k.sprite("spr_pq_level_box"_sprite); }
  void take_aboard(world& /*w*/) override { ++passengers; }

  int passengers = 0;
};
QUORBEL_OBJECT(toy_bus);

namespace {

// A floor whose top is at y = 160.
constexpr std::string_view bare_floor = R"(
  panel 0 0
  ..............................
  ..............................
  ..............................
  ..............................
  ..............................
  ##############################
)";

// The count starts at the call, so the frame that carried a key press before it is not included.
int frames_to_tutorial(test_game& game) {
  return game.run_until([&] { return game.w.room().name == "Tutorial"; });
}

TEST(intro, plays_to_the_tutorial_at_any_screen_width) {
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
    // The comparison works both ways: a child of colour 6 must be in view, and a child of any
    // other colour must be out of it.
    for (const cutscene_baby& child : game.w.all<cutscene_baby>()) {
      EXPECT_EQ(on_screen(game.w, child), child.colour == 6);
    }

    EXPECT_GT(frames_to_tutorial(game), 0);
    EXPECT_TRUE(game.heard("snd_big_thud"_sound));
    EXPECT_TRUE(game.heard("snd_splat"_sound));
  }
}

TEST(intro, takes_two_separate_presses_to_skip) {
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

TEST(cutscene, a_worlds_scene_shows_its_cards_and_leaves_behind_closed_bars) {
  test_game game;
  game.enter("size 960 540\nplace cutscene_logic 0 0", "CutscenePort");
  game.run(100);
  ASSERT_EQ(game.count("cutscene_titles"), 2);
  EXPECT_LT(game.the("cutscene_title_right").x, 800);

  // Two presses, six frames apart, end the scene. Within 50 frames the title is back at x = 960,
  // the right edge of this room, and the room changes in the four frames after that.
  game.press(key::enter);
  game.run(6);
  game.press(key::enter);
  game.run(50);
  EXPECT_NEAR(game.the("letterbox").y, -5, 0.001);
  EXPECT_NEAR(game.the("cutscene_title_right").x, 960, 0.001);
  game.run(4);
  EXPECT_EQ(game.w.room().name, "PQLanding");
}

TEST(cutscene, scenery_replaces_the_last_stages_theme_and_its_clouds_drift) {
  test_game game;
  // Both globals start at values the scene has to change, so neither check below can pass on a
  // default.
  globals(game.w).stage_type = theme::snow;
  globals(game.w).alt_pal = true;
  game.enter("scenery Port\nplace cutscene_logic 0 0" + std::string(bare_floor));
  EXPECT_EQ(globals(game.w).stage_type, theme::port);
  EXPECT_FALSE(globals(game.w).alt_pal);
  game.run(90);
  EXPECT_NEAR(game.w.find_backdrop("Background_2")->position.x, -30, 0.001);
}

TEST(cutscene, children_board_a_bus_from_either_end) {
  test_game game;
  game.enter("place toy_bus 150 0\nplace cutscene_baby 20 120\nplace cutscene_baby 900 120" +
             std::string(bare_floor));
  for (cutscene_baby& child : game.w.all<cutscene_baby>()) child.bus = game.the<toy_bus>();
  game.run(120);
  EXPECT_EQ(game.the<toy_bus>().passengers, 2);
  EXPECT_EQ(game.count("cutscene_baby"), 0);
}

TEST(cutscene, in_the_ending_the_actors_hang_until_the_children_are_dropped_on_a_pile) {
  test_game game;
  game.enter("place cutscene_pibbet 400 60" + std::string(bare_floor), "Ending");
  auto& lower = game.w.create<cutscene_baby>({100, 60}, 0);
  auto& upper = game.w.create<cutscene_baby>({100, -40}, 0);
  game.run(30);
  EXPECT_GT(game.the<cutscene_pibbet>().angle, 0);
  EXPECT_EQ(lower.y, 60);

  // The fall begins with this speed; until now the children hung at their heights. The upper one
  // starts 100 pixels above the lower and so comes to rest on it, not on the floor.
  lower.vspeed = upper.vspeed = units(30);
  game.run(100);
  EXPECT_TRUE(lower.on_ground && upper.on_ground);
  // The lower child settles with its feet 20 below the floor's top, near y = 180. The margin is
  // the speed both were given, one frame's fall.
  EXPECT_NEAR(lower.bounds().bottom, 160 + 20, units(30));
  EXPECT_NEAR(upper.bounds().bottom, lower.bounds().top, units(30));
  EXPECT_TRUE(game.heard("snd_thud"_sound));
}

}  // namespace
}  // namespace quorbel
