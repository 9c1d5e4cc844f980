/*
 * Replays a stage's routes and decides whether they prove it. report_routes hands the fastest
 * route and then the person's to one verdict, which gathers a result line and a list of faults,
 * and passes only if that list stays empty. The order matters, since judging the fastest route
 * starts the line and judging the person's adds to it. run_shaken does the repeated replays, for
 * the verdict with its own seeds and for rig solve with others.
 */
#include "rig/verdict.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/days.h"
#include "frame/stage_number.h"
#include "screens/medals.h"
#include "solver/replay.h"
#include "solver/shaking.h"

namespace quorbel::rig {
namespace {

// The fastest route spends at most this share of its frames in the flip of a double jump.
constexpr double most_flip_share = 0.40;

// These were built before that rule, and are reported but not refused. A stage leaves the list
// when it is rebuilt; none joins it.
constexpr auto built_before_the_flip_rule = std::to_array<std::string_view>(
    {"Level2", "Level6", "Level11", "Level12", "Level17", "Level18", "Level19", "Level21",
     "Level24", "Level25", "Level28", "Level30", "Level50", "Level359", "Level360", "Level363",
     "Level365"});

// The check's own shakes, which rig solve never sees.
constexpr std::array<std::uint64_t, 10> check_seeds{101, 102, 103, 104, 105,
                                                    106, 107, 108, 109, 110};

bool listed(std::span<const std::string_view> list, const std::string& room) {
  return std::ranges::find(list, room) != list.end();
}

class verdict {
 public:
  explicit verdict(const world& start)
      : start_(start),
        room_(start.room().name),
        day_(stage_number(start)),
        target_(day_of(day_).srank_time) {}

  void judge_fastest(const input_script& route) {
    const solver::replay_result run = solver::replay(start_, route);
    line_ = fmt::format("{} {:.0f} {:.0f} {:.3f} flip={:.3f}", room_, run.hundredths, target_,
                        run.hundredths / target_, run.flip_share);
    // A failed run has no meaningful time, so its ratio and flip share are printed but not judged.
    if (!run.fault.empty()) return miss(run.fault);
    // Day 0 stands for a room that is no day's stage, which has no target to be held to.
    if (day_ == 0) return;
    const double ratio = run.hundredths / target_;
    if (ratio < solver::least_share_of_target) miss("too short, or it has a shortcut");
    if (ratio > solver::most_share_of_target) miss("too long for the star to be won");
    // Exactly 0.40 passes. This test is separate from the two on the ratio, so one route can
    // gather more than one fault.
    if (run.flip_share > most_flip_share && !listed(built_before_the_flip_rule, room_)) {
      miss(fmt::format("the fastest route flips through more than {:.0f} per cent of its frames",
                       100 * most_flip_share));
    }
  }

  void judge_persons(const std::optional<input_script>& route) {
    if (!route) {
      if (day_ != 0) miss("there is no person's route");
      return;
    }
    const solver::replay_result run = solver::replay(start_, *route);
    // Run even when the plain replay failed, because the result line reports it either way.
    const shaken_runs shaken = run_shaken(start_, *route, check_seeds);
    line_ += fmt::format(
        " person={:.3f} person_flip={:.3f} shaken={}", run.hundredths / target_, run.flip_share,
        shaken.lost == 0 ? fmt::format("{:.3f}", shaken.slowest / target_) : "lost");
    if (!run.fault.empty()) return miss("a person's route: " + run.fault);
    if (!holds_like_a_person(*route)) miss("a person's route changes keys too fast");
    // Gold is judged only when no run was lost, since slowest also takes in the times of failed
    // runs. The total in the message is 11: ten seeds and the route as it is.
    if (shaken.lost != 0) {
      miss(fmt::format("a person's route is lost in {} of {} runs: first {}", shaken.lost,
                       check_seeds.size() + 1, shaken.first_fault));
    } else if (day_ != 0 && !wins_gold(start_, shaken.slowest)) {
      miss("a person's route, shaken, misses gold");
    }
  }

  bool report() const {
    fmt::print("{}\n", line_);
    for (const std::string& fault : faults_) fmt::print(stderr, "{}: {}\n", room_, fault);
    return faults_.empty();
  }

 private:
  static bool holds_like_a_person(const input_script& route) {
    return std::ranges::all_of(route.stretches, [](const input_stretch& stretch) {
      return stretch.frames >= solver::persons_shortest_hold;
    });
  }

  void miss(const std::string& fault) { faults_.push_back(fault); }

  // Kept by reference, so the world must outlive the verdict.
  const world& start_;
  std::string room_;
  // Must stay declared before target_, which is initialised from it.
  int day_;
  double target_;
  std::string line_;
  std::vector<std::string> faults_;
};

}  // namespace

shaken_runs run_shaken(const world& start, const input_script& persons,
                       std::span<const std::uint64_t> seeds) {
  shaken_runs runs;
  // Run 0 is the route as it is and run n is shaken with seeds[n - 1], so no seeds still gives one
  // run.
  for (std::size_t run = 0; run <= seeds.size(); ++run) {
    const solver::replay_result result = solver::replay(
        start,
        run == 0 ? persons : solver::shaken(persons, solver::persons_timing, seeds[run - 1]));
    runs.slowest = std::max(runs.slowest, result.hundredths);
    const bool missed = !result.fault.empty() || !wins_gold(start, result.hundredths);
    // Run 0 has no seed to report, so its failure shows only in lost and first_fault. A run that
    // merely comes too late for gold is missed but not lost.
    if (missed && run > 0) {
      runs.missed.push_back({seeds[run - 1], result.frame,
                             result.fault.empty() ? "too late for gold" : result.fault});
    }
    if (result.fault.empty()) continue;
    // Compares the count before adding to it, so only the first failing run sets first_fault.
    if (runs.lost++ == 0) {
      runs.first_fault = run == 0
                             ? result.fault
                             : fmt::format("shaken by seed {}, {}", seeds[run - 1], result.fault);
    }
  }
  return runs;
}

bool wins_gold(const world& start, double hundredths) {
  // Passes gold and whatever medal has a lower value, so it depends on the order of the medal
  // enumeration.
  return medal_for(hundredths, day_of(stage_number(start)).srank_time) <= medal::gold;
}

bool report_routes(const world& start, const input_script& fastest,
                   const std::optional<input_script>& persons) {
  verdict judged(start);
  judged.judge_fastest(fastest);
  judged.judge_persons(persons);
  return judged.report();
}

}  // namespace quorbel::rig
