// rig solve: searches for a fast route through a stage and a person's route, and writes them beside
// the room's file.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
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
#include "stage/baby.h"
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

using deadline = std::chrono::steady_clock::time_point;

// Long moves see further ahead for the same breadth, and short ones cut corners finer, so either
// may find the faster route. A stage that defeats both gets a broader search.
solver::search_result fastest_route(const world& start, int most_frames, deadline until,
                                    int threads) {
  solver::search_result coarse = solver::search(
      start, most_frames,
      {.frames_per_move = 2 * solver::shortest_move, .threads = threads, .deadline = until});
  if (coarse.out_of_time) return coarse;
  if (!coarse.reached_child) {
    solver::search_result fine =
        solver::search(start, most_frames, {.threads = threads, .deadline = until});
    return fine.reached_child || fine.out_of_time
               ? fine
               : solver::search(start, most_frames,
                                {.breadth = 450, .threads = threads, .deadline = until});
  }
  solver::search_result fine =
      solver::search(start, coarse.route.frames(), {.threads = threads, .deadline = until});
  return fine.reached_child && fine.timed_frames < coarse.timed_frames ? fine : coarse;
}

constexpr int frames_to_walk_on = 30;

// Shakes of rig solve's own, never those of rig verify. The search rehearses its way with the first
// set as it goes and learns from each that it loses; a route that reaches the child must then keep
// a set that it has never seen, or learn from that too and try the next set.
constexpr std::uint64_t first_rehearsal_seed = 9001;
constexpr std::uint64_t first_unseen_seed = 9501;
constexpr int rehearsals = 60;
constexpr int unseen_shakes = 30;
constexpr int unseen_sets = 15;

// Where a rehearsal is lost, the next search goes on from the way kept this long before, and
// further back each time that it finds no way on from there.
constexpr int first_step_back = 2 * frames_per_second;

double seconds_of(int frames) { return 1.0 * frames / frames_per_second; }

std::vector<std::uint64_t> seeds_from(std::uint64_t first, int count) {
  std::vector<std::uint64_t> seeds(count);
  std::iota(seeds.begin(), seeds.end(), first);
  return seeds;
}

// Where a search had got to, for a developer to see.
struct furthest_foothold {
  point where;
  int frame = 0;
  std::string lost_by;  // the shake that lost the way on from there, if one did
};

class persons_search {
 public:
  persons_search(const world& start, int most_frames, deadline until, int threads)
      : start_(start), most_frames_(most_frames), until_(until), threads_(threads) {}

  // The route that missed fewest unseen shakes, once one reaches the child.
  solver::search_result run() {
    for (const plan& planned : persons_plans()) {
      fmt::print("Planning on {} copies shaken up to {} frames, {} broad.\n", planned.shakes.copies,
                 planned.shakes.most_frames, planned.breadth);
      if (search_with(planned) || out_of_time_) break;
    }
    best_.out_of_time = out_of_time_;
    if (!best_.reached_child) {
      best_.route = furthest_route_;
      best_.end = furthest_.where;
    }
    return best_;
  }

  const furthest_foothold& furthest() const { return furthest_; }

 private:
  double minutes() const {
    return std::chrono::duration<double, std::ratio<60>>(std::chrono::steady_clock::now() - began_)
        .count();
  }

  // Whether a route kept every unseen shake.
  bool search_with(plan planned) {
    std::vector<std::uint64_t> learning = seeds_from(first_rehearsal_seed, rehearsals);
    input_script foothold;
    int step_back = first_step_back;
    int unseen_set = 0;
    while (unseen_set < unseen_sets) {
      solver::search_result found =
          solver::search(start_, most_frames_,
                         {.frames_per_move = solver::persons_shortest_hold,
                          .breadth = planned.breadth,
                          .shakes = planned.shakes,
                          .foothold = foothold,
                          .rehearsals = learning,
                          .threads = threads_,
                          .deadline = until_});
      const double from = seconds_of(found.branched_at);
      note_furthest(found);
      if (found.out_of_time) {
        out_of_time_ = true;
        return false;
      }
      if (found.lost) {
        const solver::lost_rehearsals& lost = *found.lost;
        fmt::print(
            "  {:5.1f} min: from {:.1f} s, {} of the rehearsals lost the way at {:.1f} s: {}\n",
            minutes(), from, lost.seeds.size(), seconds_of(lost.frame), lost.fault);
        furthest_.lost_by = fmt::format("seed {}, at {:.1f} s: {}", lost.seeds.front(),
                                        seconds_of(lost.frame), lost.fault);
        if (!learn(planned, lost.seeds) && found.branched_at == 0) return false;
        foothold = step_back_from(found.route, lost.frame, found.branched_at, step_back);
        std::fflush(stdout);
        continue;
      }
      if (!found.reached_child) {
        fmt::print("  {:5.1f} min: from {:.1f} s, no way on past column {}, row {}\n", minutes(),
                   from, round_down(found.end.x / tile_size), round_down(found.end.y / tile_size));
        // It began to branch where every copy could follow the foothold, which may be before
        // the foothold's end.
        if (found.branched_at == 0) return false;
        step_back *= 2;
        foothold = solver::foothold_of(found.route, found.branched_at - step_back,
                                       solver::persons_shortest_hold);
        std::fflush(stdout);
        continue;
      }
      walk_on(found);
      const shaken_runs rehearsed = run_shaken(start_, found.route, learning);
      const std::vector<std::uint64_t> unseen =
          seeds_from(first_unseen_seed + static_cast<std::uint64_t>(unseen_set) * unseen_shakes,
                     unseen_shakes);
      const shaken_runs trial =
          rehearsed.missed.empty() ? run_shaken(start_, found.route, unseen) : shaken_runs{};
      const bool tried_unseen = rehearsed.missed.empty();
      fmt::print(
          "  {:5.1f} min: from {:.1f} s, the child at {:.1f} s; lost {} of {} rehearsals{}\n",
          minutes(), from, seconds_of(found.route.frames()), rehearsed.missed.size(),
          learning.size(),
          tried_unseen
              ? fmt::format(" and {} of {} unseen shakes", trial.missed.size(), unseen.size())
              : "");
      if (tried_unseen && (!best_.reached_child || trial.missed.size() < fewest_missed_)) {
        fewest_missed_ = trial.missed.size();
        best_ = found;
      }
      if (tried_unseen && trial.missed.empty()) return true;
      const std::vector<shaken_runs::miss>& missed = tried_unseen ? trial.missed : rehearsed.missed;
      // A run that comes to the child late, or not at all, went astray before.
      std::vector<std::uint64_t> seeds;
      int first_frame = found.route.frames();
      std::string first_fault = missed.front().fault;
      std::uint64_t first_seed = missed.front().seed;
      const std::vector<point> on_time = solver::path_of(start_, found.route);
      for (const shaken_runs::miss& miss : missed) {
        seeds.push_back(miss.seed);
        const auto astray = solver::lost_in_rehearsal(start_, found.route, on_time, miss.seed);
        const int frame = astray ? std::min(astray->frame, miss.frame) : miss.frame;
        if (frame < first_frame) {
          first_frame = frame;
          first_fault = astray && astray->frame < miss.frame ? astray->fault : miss.fault;
          first_seed = miss.seed;
        }
      }
      fmt::print("    first lost at {:.1f} s: {}\n", seconds_of(first_frame), first_fault);
      furthest_.lost_by =
          fmt::format("seed {}, at {:.1f} s: {}", first_seed, seconds_of(first_frame), first_fault);
      // A shake learnt already that still misses, as one that comes too late for gold may, is
      // met from further back; from the start, the plan has failed.
      if (!learn(planned, seeds) && found.branched_at == 0) return false;
      if (tried_unseen) {
        learning.insert(learning.end(), seeds.begin(), seeds.end());
        ++unseen_set;
      }
      foothold = step_back_from(found.route, first_frame, found.branched_at, step_back);
      std::fflush(stdout);
    }
    return false;
  }

  // Whether any of the seeds is new.
  // A run whose last changes come late is a little behind the route at its end, and walks on to
  // the child, as a person would, even where the route ends standing or jumping on the spot.
  void walk_on(solver::search_result& found) const {
    input_state held = found.route.stretches.back().held;
    if (!held.keys.has(key::left) && !held.keys.has(key::right)) {
      held = {};
      held.keys.set(start_.first<baby>()->centre().x < found.end.x ? key::left : key::right);
    }
    found.route.append(held, frames_to_walk_on);
  }

  static bool learn(plan& planned, const std::vector<std::uint64_t>& seeds) {
    bool learnt = false;
    for (const std::uint64_t seed : seeds) {
      if (std::ranges::find(planned.shakes.learned, seed) == planned.shakes.learned.end()) {
        planned.shakes.learned.push_back(seed);
        learnt = true;
      }
    }
    return learnt;
  }

  // The way to go on from after a loss at `frame`: a little before it, or further back than last
  // time when the loss comes no later than where the search began to branch.
  static input_script step_back_from(const input_script& route, int frame, int branched_at,
                                     int& step_back) {
    if (frame - first_step_back > branched_at) {
      step_back = first_step_back;
    } else {
      step_back *= 2;
    }
    return solver::foothold_of(route, frame - step_back, solver::persons_shortest_hold);
  }

  void note_furthest(const solver::search_result& found) {
    if (found.reached_child || found.route.frames() <= furthest_.frame) return;
    furthest_ = {.where = found.end, .frame = found.route.frames()};
    furthest_route_ = found.route;
  }

  const world& start_;
  std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
  int most_frames_;
  deadline until_;
  int threads_;
  bool out_of_time_ = false;
  solver::search_result best_;
  std::size_t fewest_missed_ = 0;
  furthest_foothold furthest_;
  input_script furthest_route_;
};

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

// No search runs longer than this, unless it is asked to, nor on more threads.
constexpr int default_minutes = 15;
constexpr int default_threads = 2;

struct solve_options {
  std::string room;
  bool only_persons = false;
  int minutes = default_minutes;
  int threads = default_threads;
};

solve_options options_in(arguments& words) {
  solve_options options{.room = words.take("ROOM")};
  while (!words.empty()) {
    const std::string option = words.take("an option");
    if (option == "--person") {
      options.only_persons = true;
    } else if (option == "--minutes") {
      options.minutes = count_in(words.take("--minutes' count"));
    } else if (option == "--threads") {
      options.threads = std::max(1, count_in(words.take("--threads' count")));
    } else {
      throw usage_error("'" + option + "' is not an option");
    }
  }
  return options;
}

void print_furthest(const furthest_foothold& furthest) {
  if (furthest.frame == 0) return;
  fmt::print("The furthest that all its copies came was column {}, row {}, at {:.1f} s.\n",
             round_down(furthest.where.x / tile_size), round_down(furthest.where.y / tile_size),
             seconds_of(furthest.frame));
  if (!furthest.lost_by.empty()) fmt::print("The last shake it lost: {}.\n", furthest.lost_by);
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
        fastest_route(start, round_up(most_targets * target_frames), until, options.threads);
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

  persons_search searching(start, round_up(gold_targets * target_frames), until, options.threads);
  const solver::search_result persons = searching.run();
  if (persons.out_of_time && !persons.reached_child) {
    print_out_of_time("A person's route", options.minutes);
    print_furthest(searching.furthest());
    return EXIT_FAILURE;
  }
  if (persons.out_of_time) {
    fmt::print("The search was cut short after {} minutes: the route may miss.\n", options.minutes);
  }
  write_route(persons.route, persons_route_path(file));
  const bool proved = report_routes(start, fastest, persons.route);
  if (!persons.reached_child) {
    print_foothold("No person's route was found", persons);
    print_furthest(searching.furthest());
  }
  return proved ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace quorbel::rig
