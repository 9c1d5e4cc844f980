#include "stage/transitions.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quorbel
