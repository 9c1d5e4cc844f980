/*
 * Checks where the stage camera puts the view as a hero who never moves by himself is placed
 * around a large room. The fixture builds a room with two marked regions and creates the hero and
 * the camera on the same spot. Tests then move the hero or change the camera's region, goal or
 * shake, run frames and compare the view. The globals' screen rectangle is compared too, because a
 * shake can move it while the view stands still.
 */
#include "stage/stage_camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/kind.h"
#include "frame/globals.h"
#include "stage/camera_peek_point.h"
#include "stage/hero_body.h"
#include "support/test_game.h"

namespace quorbel {

// A hero who stays where he is put.
struct statue : object<statue, hero_body> {
  void kill_hero(world& /*w*/) override {}
  void finish_stage(world& /*w*/) override {}
  void stand_for_dialog() override {}
  void pop_hero_bubble(world& /*w*/) override {}
};
QUORBEL_OBJECT(statue);

namespace {

// Region 1 runs from (1000, 1000) to (3000, 2000). Region 2 is 100 narrower than the view.
struct stage_camera_test : testing::Test {
  void SetUp() override {
    // A region's corners lie 16 pixels right of and below its markers: 984 gives 1000. Region 2
    // therefore runs from (200, 100) to (1060, 1000), 860 pixels wide against a view of 960.
    game.enter(R"(
      size 4000 3000
      place camera1_boundary 984 984
      place camera1_boundary 2984 1984
      place camera2_boundary 184 84
      place camera2_boundary 1044 984
    )");
    hero = &game.w.create<statue>({2000, 1500}, 0);
    camera = &game.w.create<stage_camera>(hero->position(), stage_camera::own_depth);
  }

  point settled() {
    game.run(200);
    // Two hundred frames let the easing die out, and rounding drops the fraction that it leaves.
    return {std::round(game.w.view.x), std::round(game.w.view.y)};
  }

  test_game game;
  statue* hero = nullptr;
  stage_camera* camera = nullptr;
};

TEST_F(stage_camera_test, eases_toward_the_aim_of_the_frame_before) {
  hero->place({2080, 1580});
  game.run(1);
  EXPECT_EQ(game.w.view.centre(), (point{2000, 1500}));
  game.run(1);
  // The first frame only takes the new aim. The second covers 20 of the 80 pixels across and 10 of
  // the 80 down, so the two directions ease at different rates.
  EXPECT_EQ(game.w.view.centre(), (point{2020, 1510}));
  EXPECT_EQ(globals(game.w).screen(), game.w.view);
}

TEST_F(stage_camera_test, keeps_to_the_region_in_use_but_frames_the_goal_anywhere) {
  hero->place({0, 0});
  EXPECT_EQ(settled(), (point{1000, 1000}));
  camera->use_region(game.w, 2);
  // A region narrower than the view is centred: its middle is 630, and 630 - 480 = 150.
  EXPECT_EQ(settled(), (point{150, 100}));
  camera->use_region(game.w, 3);
  EXPECT_EQ(settled(), (point{0, 0})) << "without markers, the whole room";
  camera->use_region(game.w, 1);
  camera->frame_goal({3900, 2500});
  // The goal lies outside region 1, yet the view goes to it: across it stops at the room's edge,
  // 3040, and down it centres on the goal at 2230.
  EXPECT_EQ(settled(), (point{4000 - 960, 2500 - 270}));
}

TEST_F(stage_camera_test, looks_past_the_regions_bottom_in_a_fall_but_not_past_the_rooms) {
  hero->y = 2990;
  hero->in_bubble = true;
  // In the bubble the view stops 80 pixels short of its usual lowest place, at 1380 instead of
  // 1460.
  EXPECT_EQ(settled().y, 2000 - 540 - 80);
  hero->in_bubble = false;
  hero->lookahead = 64;
  EXPECT_EQ(settled().y, 2000 - 540 + 64);
  camera->use_region(game.w, 0);
  // The lookahead of 64 is still set, but region 0 ends at the room's own bottom and the view does
  // not go past that.
  EXPECT_EQ(settled().y, 3000 - 540);
}

TEST_F(stage_camera_test, a_shake_ends_and_after_a_death_leaves_the_view_still) {
  const rect at_rest = game.w.view;
  for (const bool gameover : {false, true}) {
    globals(game.w).gameover = gameover;
    camera->shakeValue = 1.15;
    game.run(1);
    EXPECT_NE(globals(game.w).screen(), at_rest);
    // After a death the shake moves only the screen rectangle and the view stays at rest;
    // otherwise both move.
    EXPECT_EQ(game.w.view == at_rest, gameover);
    game.run(12);
    EXPECT_EQ(globals(game.w).screen(), at_rest);
  }
}

TEST_F(stage_camera_test, peeks_and_comes_back) {
  game.w.create<camera_peek_point>(hero->position(), 0).start_camera_peek(game.w, {2400, 1500});
  game.run(150);
  EXPECT_NEAR(game.w.view.centre().x, 2400, 1);
  // The flag clears 69 frames after the first 150, and the view then settles on the hero again.
  EXPECT_EQ(game.run_until([&] { return !globals(game.w).camera_peek; }), 6 + 63);
  EXPECT_EQ(settled().x, 2000 - 480);
}

}  // namespace
}  // namespace quorbel
