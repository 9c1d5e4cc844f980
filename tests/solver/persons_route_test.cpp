#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "solver/replay.h"
#include "solver/search.h"
#include "solver/shaking.h"
#include "support/test_game.h"

namespace quorbel::solver {
namespace {

std::vector<int> change_frames(const input_script& route) {
  std::vector<int> frames;
  int at = 0;
  for (const input_stretch& stretch : route.stretches) frames.push_back(at += stretch.frames);
  return frames;
}

TEST(shaking, moves_every_key_change_a_little_either_way_and_keeps_the_keys) {
  const input_script route = parse_input_script("60\n12 space\n24 right\n12 right space\n36", "");
  std::set<int> offsets;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const input_script moved = shaken(route, persons_timing, seed);
    EXPECT_EQ(moved, shaken(route, persons_timing, seed));
    ASSERT_EQ(moved.stretches.size(), route.stretches.size());
    for (std::size_t i = 0; i < route.stretches.size(); ++i) {
      EXPECT_EQ(moved.stretches[i].held, route.stretches[i].held);
      const int offset = change_frames(moved)[i] - change_frames(route)[i];
      EXPECT_LE(std::abs(offset), persons_timing);
      offsets.insert(offset);
    }
  }
  EXPECT_EQ(offsets, (std::set<int>{-2, -1, 0, 1, 2}));
}

// A pillar between two pools: the hero must land on it, and a route that lands on its edge falls.
constexpr std::string_view pillar_room = R"(
    stage Castle
    panel 0 0
    ##############################
    #............................#
    #............................#
    #............................#
    #............................#
    #.S.......##.................#
    ######.........##........C...#
    ######~~~~~~~~~~~~~~~~~~######
    ##############################
  )";

TEST(persons_route, holds_its_keys_long_and_survives_shakes_that_it_never_saw) {
  test_game game;
  game.enter(pillar_room);
  const search_effort persons{
      .frames_per_move = persons_shortest_hold,
      .breadth = 90,
      .shakes = {.copies = 8, .most_frames = persons_timing + 1, .hazard_margin = 4, .seed = 7}};
  const search_result found = search(game.w, 900, persons);
  ASSERT_TRUE(found.reached_child);
  for (const input_stretch& stretch : found.route.stretches) {
    EXPECT_GE(stretch.frames, persons_shortest_hold);
  }
  constexpr std::uint64_t unseen_seeds = 1000;
  for (std::uint64_t seed = unseen_seeds; seed < unseen_seeds + 40; ++seed) {
    EXPECT_EQ(replay(game.w, shaken(found.route, persons_timing, seed)).fault, "") << seed;
  }
}

}  // namespace
}  // namespace quorbel::solver
