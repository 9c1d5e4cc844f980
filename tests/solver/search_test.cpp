/*
 * Runs the route search on small drawn rooms and checks its answers by replay. Each test enters a
 * room, hands the world to search with a frame limit and an effort, and looks at how the search
 * ended. A found route counts as proof only once replay has played it in the same world and
 * returned an empty fault; a search that falls short still returns a route and the point it
 * reached.
 */
#include "solver/search.h"

#include <gmock/gmock.h>

#include "solver/replay.h"
#include "support/test_game.h"

namespace quorbel::solver {
namespace {

constexpr int most_frames = 900;
constexpr search_effort effort{.breadth = 90};

TEST(solver, turns_its_back_on_the_child_for_a_key_and_waits_for_a_ferry) {
  test_game game;
  game.enter(R"(
    stage Castle
    mark k lock_key key_number=1
    mark b locked_block lock_number=1
    mark f lr_platform path_string="L6|P0|R6|P0" move_speed=0.2 delay=2
    panel 0 0
    ###########################
    #...................#.....#
    #...................#.....#
    #...................#.....#
    #...................b.....#
    #k...S..............b....C#
    #######.........f..########
    #######~~~~~~~~~~~~########
  )");
  const search_result found = search(game.w, most_frames, effort);
  ASSERT_TRUE(found.reached_child);
  const replay_result run = replay(game.w, found.route);
  EXPECT_EQ(run.fault, "");
  EXPECT_GT(run.hundredths, 300);
}

TEST(solver, says_how_far_it_got_and_its_route_does_not_pass_as_proof) {
  test_game game;
  game.enter(R"(
    stage Castle
    panel 0 0
    ###############
    #.......#.....#
    #.......#.....#
    #.......#.....#
    #.S.....#....C#
    ###############
  )");
  const search_result found = search(game.w, 120, effort);
  EXPECT_FALSE(found.reached_child);
  // Columns count from 0, so the dividing wall is column 8 and tile 7 is the last open one before
  // it.
  EXPECT_EQ(round_down(found.end.x / tile_size), 7);
  EXPECT_THAT(replay(game.w, found.route).fault, testing::HasSubstr("the route ends"));
  EXPECT_THAT(replay(game.w, parse_input_script("5 space\n9 right", "")).fault,
              testing::HasSubstr("faster than a person"));
}

TEST(solver, gives_up_when_its_time_runs_out) {
  test_game game;
  game.enter(R"(
    stage Castle
    panel 0 0
    ###############
    #.............#
    #.S..........C#
    ###############
  )");
  // The deadline is the moment of the call, so it has passed by the time the search can check it,
  // and the result must report time rather than a route.
  const search_result found =
      search(game.w, most_frames, {.breadth = 90, .deadline = std::chrono::steady_clock::now()});
  EXPECT_TRUE(found.out_of_time);
  EXPECT_FALSE(found.reached_child);
}

}  // namespace
}  // namespace quorbel::solver
