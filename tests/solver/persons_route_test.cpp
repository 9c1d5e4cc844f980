#include <gmock/gmock.h>

#include <numeric>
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

// Planned on the world on time alone, the route lands on the pillar with no room to spare, so that
// some rehearsals lose it there. The search stops at the first rehearsal that loses its way, and a
// search that carries those shakes as copies of its own, going on from a little before, keeps them.
TEST(persons_route, learns_at_once_from_the_rehearsals_it_loses) {
  test_game game;
  game.enter(pillar_room);
  std::vector<std::uint64_t> rehearsals(30);
  std::iota(rehearsals.begin(), rehearsals.end(), 500);
  search_effort persons{.frames_per_move = persons_shortest_hold,
                        .breadth = 90,
                        .rehearsals = rehearsals,
                        .threads = 2};
  const search_result first = search(game.w, 900, persons);
  ASSERT_TRUE(first.lost.has_value());
  const lost_rehearsals& lost = *first.lost;
  ASSERT_FALSE(lost.seeds.empty());
  EXPECT_LT(lost.frame, first.route.frames());
  for (const std::uint64_t seed : lost.seeds) {
    const replay_result run = replay(game.w, shaken(first.route, persons_timing, seed));
    EXPECT_THAT(run.fault, testing::HasSubstr("dies")) << seed;
  }

  // Where no way on is found from the foothold, it goes on from further back.
  persons.shakes.learned = lost.seeds;
  int step_back = 2 * persons_shortest_hold;
  persons.foothold = foothold_of(first.route, lost.frame - step_back, persons_shortest_hold);
  search_result learnt = search(game.w, 900, persons);
  for (int round = 0; round < 20 && !learnt.reached_child; ++round) {
    if (learnt.lost) {
      const std::vector<std::uint64_t>& seeds = learnt.lost->seeds;
      persons.shakes.learned.insert(persons.shakes.learned.end(), seeds.begin(), seeds.end());
    } else {
      persons.foothold = foothold_of(persons.foothold, persons.foothold.frames() - (step_back *= 2),
                                     persons_shortest_hold);
    }
    learnt = search(game.w, 900, persons);
  }
  ASSERT_TRUE(learnt.reached_child);
  ASSERT_GT(persons.foothold.frames(), frames_before_start);
  input_playback again(learnt.route);
  input_playback kept(persons.foothold);
  for (int frame = 0; frame < persons.foothold.frames(); ++frame) {
    ASSERT_EQ(again.next(), kept.next()) << frame;
  }
  for (const std::uint64_t seed : persons.shakes.learned) {
    EXPECT_EQ(replay(game.w, shaken(learnt.route, persons_timing, seed)).fault, "") << seed;
  }
}

// The copies are stepped on several threads, and the route found does not depend on how many.
TEST(persons_route, is_the_same_on_one_thread_as_on_three) {
  test_game game;
  game.enter(pillar_room);
  search_effort persons{
      .frames_per_move = persons_shortest_hold,
      .breadth = 60,
      .shakes = {.copies = 4, .most_frames = persons_timing + 1, .hazard_margin = 4, .seed = 3},
      .threads = 1};
  const search_result alone = search(game.w, 900, persons);
  persons.threads = 3;
  const search_result together = search(game.w, 900, persons);
  ASSERT_TRUE(alone.reached_child);
  EXPECT_EQ(together.route, alone.route);
  EXPECT_EQ(together.timed_frames, alone.timed_frames);
}

}  // namespace
}  // namespace quorbel::solver
