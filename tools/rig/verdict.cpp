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
    {"Level2",  "Level6",   "Level11",  "Level12",  "Level16",  "Level17", "Level18", "Level19",
     "Level21", "Level24",  "Level25",  "Level27",  "Level28",  "Level29", "Level30", "Level41",
     "Level50", "Level359", "Level360", "Level361", "Level363", "Level365"});

// These were built before every stage had a person's route, and have none yet. A stage leaves the
// list when its route is found; none joins it. The bosses' stages are the exception: the planner's
// shaken copies now keep to one fight and talk together, but the search in Maureen's glade outlasts
// its time. In the canteen of 22 November they beat Mr Crinkle together, and then lose one another
// between his spring, his key and the door. Under 28 November's summit the one
// search that reached the child lost it in ten of eleven shakes, in the lane past the bowl; and Sir
// Fizzwick's cave lost nine of eleven in the gallery before the stair of lifts. In 6 July's dry
// dock every search beat Forklift Frank, but the best still lost six of its eleven shakes; the
// first losses came in the harbour under the ferry shed, in the dock and short of the lighthouse
// door. In 10 July's meadow one search beat the Squeezer from the bridge and climbed to the child a
// little inside gold, but ten of eleven shakes lost it off the far end of the shelf, going for the
// key; with a post there, searches of 9 and 14 minutes found no route. In Gobblestone's feast hall
// of 30 April searches cut short at 14 and at 19 minutes found the same route, which eight of
// eleven shakes keep; the first of the others dies in the hall that he hops about, on the way to
// his key. In Duke Doughbury's settling tank of 18 June each press must wait for the slime to
// drain, and the key comes out wherever the Duke falls: a search of 15 minutes went for the locks
// without a fight, and one of 20 minutes with waypoints over the two buttons never soaked him. On 9
// March's beach, on first cuts of its dunes, searches of 12 and 14 minutes beat Lugsworth a little
// over the target, but five and then seven of eleven shakes lost the route, some short of the top
// of a burrow's shaft and others after a barrel, off the dune into him. Rehearsing searches of 16
// and 13 minutes, the second with the shafts as zigzags of planks a tile apart, kept their copies
// together only as far as the tunnel under the far dune, and then his head. Over Big Gumbo's bog of
// 11 December two searches of 15 minutes found routes that beat him, but eight and ten of eleven
// shakes lost them, first off the end of the third ferry and on the long drift; with jetties and
// wide ferries since, one of 12 minutes found none. In Commodore Gherkin's trench of 3 October two
// searches of 25 minutes found routes that shaken runs lost, six of eleven by the urchins of the
// third shelf and then three of eleven in his pit, going for the key while his last rockets still
// rose; with the hatches moved in from his walls, one of 24 minutes found none. Captain Ripple's
// crater of 23 December is the most tangled of them: a hero who only waits on the step by the wall
// sees a fight that lasts anywhere from 42 to 80 seconds as its start moves a frame or two, and the
// submarine dies somewhere else along its floor each time, so the shakes part ways by his key. Two
// searches of 14 minutes beat him in every copy of their own, and then lost five and nine of the
// check's eleven shakes, at the hatch and in the crater; a third, that learns from its rehearsals,
// brought every copy to the hatch and no further. Later, a feast hall search of 15 minutes that
// rehearsed with thirty shakes, not sixty, kept its copies together only as far as the hall's east
// end, at 95.6 s, long past gold, and one of 25 minutes on one thread brought the bog's copies only
// into Big Gumbo's kitchen, at 68.6 s, two seconds short of gold. Of the older stages, round 29
// January's planet a search of 22 minutes lost its copies by the hanging cupcakes
// under it for ten minutes, and then kept them together up the west side only to 103.8 s, a second
// past gold.
constexpr auto awaiting_a_persons_route = std::to_array<std::string_view>(
    {"Level16",  "Level19",  "Level22",  "Level27",  "Level29",  "Level30",  "Level41",
     "Level45",  "Level359", "Level361", "Level365", "Level366", "Level298", "Level191",
     "Level120", "Level169", "Level68",  "Level345", "Level276", "Level357"});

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
    if (!run.fault.empty()) return miss(run.fault);
    if (day_ == 0) return;
    const double ratio = run.hundredths / target_;
    if (ratio < solver::least_share_of_target) miss("too short, or it has a shortcut");
    if (ratio > solver::most_share_of_target) miss("too long for the star to be won");
    if (run.flip_share > most_flip_share && !listed(built_before_the_flip_rule, room_)) {
      miss(fmt::format("the fastest route flips through more than {:.0f} per cent of its frames",
                       100 * most_flip_share));
    }
  }

  void judge_persons(const std::optional<input_script>& route) {
    if (!route) {
      if (day_ != 0 && !listed(awaiting_a_persons_route, room_)) miss("there is no person's route");
      return;
    }
    const solver::replay_result run = solver::replay(start_, *route);
    const shaken_runs shaken = run_shaken(start_, *route, check_seeds);
    line_ += fmt::format(
        " person={:.3f} person_flip={:.3f} shaken={}", run.hundredths / target_, run.flip_share,
        shaken.lost == 0 ? fmt::format("{:.3f}", shaken.slowest / target_) : "lost");
    if (!run.fault.empty()) return miss("a person's route: " + run.fault);
    if (!holds_like_a_person(*route)) miss("a person's route changes keys too fast");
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

  const world& start_;
  std::string room_;
  int day_;
  double target_;
  std::string line_;
  std::vector<std::string> faults_;
};

}  // namespace

shaken_runs run_shaken(const world& start, const input_script& persons,
                       std::span<const std::uint64_t> seeds) {
  shaken_runs runs;
  for (std::size_t run = 0; run <= seeds.size(); ++run) {
    const solver::replay_result result = solver::replay(
        start,
        run == 0 ? persons : solver::shaken(persons, solver::persons_timing, seeds[run - 1]));
    runs.slowest = std::max(runs.slowest, result.hundredths);
    const bool missed = !result.fault.empty() || !wins_gold(start, result.hundredths);
    if (missed && run > 0) {
      runs.missed.push_back({seeds[run - 1], result.frame,
                             result.fault.empty() ? "too late for gold" : result.fault});
    }
    if (result.fault.empty()) continue;
    if (runs.lost++ == 0) {
      runs.first_fault = run == 0
                             ? result.fault
                             : fmt::format("shaken by seed {}, {}", seeds[run - 1], result.fault);
    }
  }
  return runs;
}

bool wins_gold(const world& start, double hundredths) {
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
