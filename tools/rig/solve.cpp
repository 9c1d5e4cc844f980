// rig solve: searches for a fast route through a stage and a person's route, and writes them beside
// the room's file.

#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <span>
#include <vector>

#include "engine/content_error.h"
#include "frame/days.h"
#include "frame/stage_number.h"
#include "platform/scripted/scripted_platform.h"
#include "rig/commands.h"
#include "rig/content.h"
#include "rig/verdict.h"
#include "solver/search.h"
#include "solver/shaking.h"
#include "stages/game.h"

namespace quorbel::rig {
namespace {

constexpr double most_targets = 2;
constexpr double gold_targets = 1.5;

// A person's route is planned first on copies whose key changes come a frame earlier or later than
// a person's may, and that keep a few pixels from whatever kills: margins at ledges, platforms and
// hazards. Where no such route reaches the child, on fewer copies that shake only as a person may.
constexpr double hazard_margin = 4;
std::vector<solver::shaking> persons_plans() {
  return {{.copies = 24,
           .most_frames = solver::persons_timing + 1,
           .hazard_margin = hazard_margin,
           .seed = 1},
          {.copies = 12,
           .most_frames = solver::persons_timing,
           .hazard_margin = hazard_margin,
           .seed = 2}};
}

// A run whose last changes come late is a little behind the route at its end, and walks on.
constexpr int frames_to_walk_on = 30;

// After a route misses gold in the rehearsal, the search runs again with some of the shakes that it
// failed as copies of their own.
constexpr int most_rounds = 3;
constexpr std::size_t learned_each_round = 4;

// Shakes of rig solve's own, never those of rig verify.
constexpr std::uint64_t first_rehearsal_seed = 9001;
constexpr int rehearsals = 30;

// Long moves see further ahead for the same breadth, and short ones cut corners finer, so either
// may find the faster route. A stage that defeats both gets a broader search.
solver::search_result fastest_route(const world& start, int most_frames) {
  solver::search_result coarse =
      solver::search(start, most_frames, {.frames_per_move = 2 * solver::shortest_move});
  if (!coarse.reached_child) {
    solver::search_result fine = solver::search(start, most_frames, {});
    return fine.reached_child ? fine : solver::search(start, most_frames, {.breadth = 450});
  }
  solver::search_result fine = solver::search(start, coarse.route.frames(), {});
  return fine.reached_child && fine.timed_frames < coarse.timed_frames ? fine : coarse;
}

// The route that missed fewest rehearsals, after a few rounds of learning from those it missed.
solver::search_result learnt_route(const world& start, int most_frames, solver::shaking plan,
                                   std::span<const std::uint64_t> seeds, std::size_t& missed) {
  solver::search_result best;
  missed = seeds.size() + 1;
  for (int round = 0; round < most_rounds && missed != 0; ++round) {
    solver::search_result found = solver::search(
        start, most_frames, {.frames_per_move = solver::persons_shortest_hold, .shakes = plan});
    if (!found.reached_child) return best.reached_child ? best : found;
    found.route.stretches.back().frames += frames_to_walk_on;
    const shaken_runs rehearsal = run_shaken(start, found.route, seeds);
    for (std::size_t i = 0; i < std::min(learned_each_round, rehearsal.missed.size()); ++i) {
      plan.learned.push_back(
          solver::frames_late(found.route, solver::persons_timing, rehearsal.missed[i]));
    }
    if (rehearsal.missed.size() < missed) {
      missed = rehearsal.missed.size();
      best = std::move(found);
    }
  }
  return best;
}

solver::search_result persons_route(const world& start, int most_frames) {
  std::vector<std::uint64_t> seeds(rehearsals);
  std::iota(seeds.begin(), seeds.end(), first_rehearsal_seed);
  solver::search_result best;
  std::size_t fewest_missed = seeds.size() + 1;
  for (const solver::shaking& plan : persons_plans()) {
    std::size_t missed = 0;
    solver::search_result found = learnt_route(start, most_frames, plan, seeds, missed);
    if (found.reached_child && missed < fewest_missed) {
      fewest_missed = missed;
      best = std::move(found);
    } else if (!best.reached_child && best.route.stretches.empty()) {
      best = std::move(found);
    }
    if (fewest_missed == 0) break;
  }
  return best;
}

void write_route(const input_script& route, const std::string& path) {
  std::ofstream file(path);
  if (!(file << to_text(route) << std::flush)) throw content_error("cannot write " + path);
}

void print_foothold(const std::string& whose, const solver::search_result& found) {
  fmt::print(
      "{}. The best foothold was at column {}, row {}, after {:.1f} s;\n"
      "rig map shows the way there. A waypoint may help.\n",
      whose, round_down(found.end.x / tile_size), round_down(found.end.y / tile_size),
      1.0 * found.route.frames() / frames_per_second);
}

}  // namespace

int solve(arguments& words) {
  const std::string room = words.take("ROOM");
  words.expect_end();

  const content baked;
  const std::string file = baked.source_file_of(room);
  scripted_platform stand_in;
  stand_in.log().recording = stand_in.motors().recording = false;
  const world start = start_game_in(file, baked.rooms(), stand_in);
  const double target_frames = seconds(day_of(stage_number(start)).srank_time / 100);

  const solver::search_result found = fastest_route(start, round_up(most_targets * target_frames));
  write_route(found.route, route_path(file));
  if (!found.reached_child) {
    print_foothold(start.room().name + " is unsolved", found);
    return EXIT_FAILURE;
  }

  const solver::search_result persons =
      persons_route(start, round_up(gold_targets * target_frames));
  write_route(persons.route, persons_route_path(file));
  const bool proved = report_routes(start, found.route, persons.route);
  if (!persons.reached_child) print_foothold("No person's route was found", persons);
  return proved ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace quorbel::rig
