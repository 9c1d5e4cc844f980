#include "stage/transitions.h"

#include <gtest/gtest.h>

#include "engine/draw_list.h"
#include "stage/transition_effects.h"
#include "support/test_game.h"

namespace quorbel {
namespace {

TEST(transitions, a_stage_uncovers_itself_and_leaves_nothing_behind) {
  test_game game;
  game.enter("stage Forest\nsize 960 540");
  EXPECT_EQ(game.run_until([&] { return game.count("black_overlay") == 0; }), 12);
  EXPECT_TRUE(game.heard("snd_transition_in"_sound));
  EXPECT_GT(game.run_until([&] { return !game.w.exists<opening_cells>(); }, {}, 60), 34);
}

TEST(transitions, a_wipe_covers_the_view_in_30_frames_and_runs_once_in_a_room) {
  test_game game;
  game.enter("size 960 540");
  room_transitions(game.w).start_wipe(game.w, wipe::in_left);
  game.run(48);
  room_transitions(game.w).start_wipe(game.w, wipe::in_left);
  EXPECT_FALSE(game.w.exists<wipe_cover>());

  room_transitions(game.w).start_wipe(game.w, wipe::out_right);
  EXPECT_EQ(game.run_until([&] { return game.the<wipe_cover>().x == -32; }), 30);
  game.run(60);
  EXPECT_TRUE(game.w.exists<wipe_cover>());
}

// Each spinning shape turns about a point of the 48-pixel grid and waits 60 - 0.06 d frames, d
// being that point's distance from the view's centre: 26.96 frames for the one at the corner, and
// about 58.9 for the one nearest the centre.
TEST(transitions, a_spinning_shape_waits_by_the_distance_of_its_own_centre) {
  test_game game;
  game.enter("size 960 540");
  room_transitions(game.w).spin_transition_out(game.w);
  const auto spinning_at = [&](point centre) {
    draw_list list;
    game.w.draw(list);
    for (const draw_command& command : list.commands) {
      const auto* shape = std::get_if<draw_cutout>(&command);
      if (shape != nullptr && shape->pivot == centre) return true;
    }
    return false;
  };
  const int corner = game.run_until([&] { return spinning_at({0, 0}); });
  EXPECT_EQ(corner, 27);
  EXPECT_EQ(corner + game.run_until([&] { return spinning_at({480, 288}); }), 59);
}

}  // namespace
}  // namespace quorbel
