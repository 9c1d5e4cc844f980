// rig solve: searches for a fast route through a stage and a person's route, and writes them beside
// the room's file.

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <optional>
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
// hazards. Where no such route reaches the child, on fewer copies that shake only as a person may,
// and then on those with a broader search, as a long boss fight needs.
constexpr double hazard_margin = 4;
struct plan {
  solver::shaking shakes;
  int breadth = solver::search_effort{}.breadth;
};
std::vector<plan> persons_plans() {
  const solver::shaking gentle{.copies = 18,
                               .most_frames = solver::persons_timing,
                               .hazard_margin = hazard_margin,
                               .seed = 2};
  return {{.shakes = {.copies = 30,
                      .most_frames = solver::persons_timing + 1,
                      .hazard_margin = hazard_margin,
                      .seed = 1}},
          {.shakes = gentle},
          {.shakes = gentle, .breadth = 3 * solver::search_effort{}.breadth}};
}

// A run whose last changes come late is a little behind the route at its end, and walks on.
constexpr int frames_to_walk_on = 30;

// After a route misses gold in the rehearsal, the search runs again with some of the shakes that it
// failed as copies of their own.
constexpr int most_rounds = 5;
constexpr std::size_t learned_each_round = 6;

// Shakes of rig solve's own, never those of rig verify.
constexpr std::uint64_t first_rehearsal_seed = 9001;
constexpr int rehearsals = 30;

using deadline = std::chrono::steady_clock::time_point;

// Long moves see further ahead for the same breadth, and short ones cut corners finer, so either
// may find the faster route. A stage that defeats both gets a broader search.
solver::search_result fastest_route(const world& start, int most_frames, deadline until) {
  solver::search_result coarse = solver::search(
      start, most_frames, {.frames_per_move = 2 * solver::shortest_move, .deadline = until});
  if (coarse.out_of_time) return coarse;
  if (!coarse.reached_child) {
    solver::search_result fine = solver::search(start, most_frames, {.deadline = until});
    return fine.reached_child || fine.out_of_time
               ? fine
               : solver::search(start, most_frames, {.breadth = 450, .deadline = until});
  }
  solver::search_result fine = solver::search(start, coarse.route.frames(), {.deadline = until});
  return fine.reached_child && fine.timed_frames < coarse.timed_frames ? fine : coarse;
}

// The route that missed fewest rehearsals, after a few rounds of learning from those it missed.
solver::search_result learnt_route(const world& start, int most_frames, plan planned,
                                   deadline until, std::span<const std::uint64_t> seeds,
                                   std::size_t& missed) {
  solver::search_result best;
  missed = seeds.size() + 1;
  for (int round = 0; round < most_rounds && missed != 0; ++round) {
    solver::search_result found = solver::search(start, most_frames,
                                                 {.frames_per_move = solver::persons_shortest_hold,
                                                  .breadth = planned.breadth,
                                                  .shakes = planned.shakes,
                                                  .deadline = until});
    if (!found.reached_child) {
      if (!best.reached_child) return found;
      best.out_of_time = found.out_of_time;
      return best;
    }
    found.route.stretches.back().frames += frames_to_walk_on;
    const shaken_runs rehearsal = run_shaken(start, found.route, seeds);
    for (std::size_t i = 0; i < std::min(learned_each_round, rehearsal.missed.size()); ++i) {
      planned.shakes.learned.push_back(
          solver::frames_late(found.route, solver::persons_timing, rehearsal.missed[i]));
    }
    if (rehearsal.missed.size() < missed) {
      missed = rehearsal.missed.size();
      best = std::move(found);
    }
  }
  return best;
}

solver::search_result persons_route(const world& start, int most_frames, deadline until) {
  std::vector<std::uint64_t> seeds(rehearsals);
  std::iota(seeds.begin(), seeds.end(), first_rehearsal_seed);
  solver::search_result best;
  std::size_t fewest_missed = seeds.size() + 1;
  for (const plan& planned : persons_plans()) {
    std::size_t missed = 0;
    solver::search_result found = learnt_route(start, most_frames, planned, until, seeds, missed);
    const bool out_of_time = found.out_of_time;
    if (found.reached_child && missed < fewest_missed) {
      fewest_missed = missed;
      best = std::move(found);
    } else if (!best.reached_child && best.route.stretches.empty()) {
      best = std::move(found);
    }
    if (out_of_time) {
      best.out_of_time = true;
      break;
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

// No search runs longer than this, unless it is asked to.
constexpr int default_minutes = 15;

struct solve_options {
  std::string room;
  bool only_persons = false;
  int minutes = default_minutes;
};

solve_options options_in(arguments& words) {
  solve_options options{.room = words.take("ROOM")};
  while (!words.empty()) {
    const std::string option = words.take("an option");
    if (option == "--person") {
      options.only_persons = true;
    } else if (option == "--minutes") {
      options.minutes = count_in(words.take("--minutes' count"));
    } else {
      throw usage_error("'" + option + "' is not an option");
    }
  }
  return options;
}

void print_out_of_time(const std::string& what, int minutes) {
  fmt::print("{} was not found within {} minutes; nothing was written.\n", what, minutes);
}

}  // namespace

int solve(arguments& words) {
  const solve_options options = options_in(words);
  const deadline until = std::chrono::steady_clock::now() + std::chrono::minutes(options.minutes);

  const content baked;
  const std::string file = baked.source_file_of(options.room);
  scripted_platform stand_in;
  stand_in.log().recording = stand_in.motors().recording = false;
  const world start = start_game_in(file, baked.rooms(), stand_in);
  const double target_frames = seconds(day_of(stage_number(start)).srank_time / 100);

  input_script fastest;
  if (options.only_persons) {
    std::optional<input_script> kept = route_of(start.room());
    if (!kept) throw usage_error("--person needs the fastest route beside the room");
    fastest = std::move(*kept);
  } else {
    const solver::search_result found =
        fastest_route(start, round_up(most_targets * target_frames), until);
    if (found.out_of_time) {
      print_out_of_time("The fastest route", options.minutes);
      return EXIT_FAILURE;
    }
    write_route(found.route, route_path(file));
    if (!found.reached_child) {
      print_foothold(start.room().name + " is unsolved", found);
      return EXIT_FAILURE;
    }
    fastest = found.route;
  }

  const solver::search_result persons =
      persons_route(start, round_up(gold_targets * target_frames), until);
  if (persons.out_of_time && !persons.reached_child) {
    print_out_of_time("A person's route", options.minutes);
    return EXIT_FAILURE;
  }
  if (persons.out_of_time) {
    fmt::print("The search was cut short after {} minutes: the route may miss.\n", options.minutes);
  }
  write_route(persons.route, persons_route_path(file));
  const bool proved = report_routes(start, fastest, persons.route);
  if (!persons.reached_child) print_foothold("No person's route was found", persons);
  return proved ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace quorbel::rig
