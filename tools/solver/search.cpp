#include "solver/search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "engine/content_error.h"
#include "mechanics/barrel_cannon.h"
#include "mechanics/crates.h"
#include "solver/distance_field.h"
#include "solver/progress.h"
#include "stage/baby.h"
#include "stage/hero_body.h"

namespace quorbel::solver {
namespace {

constexpr int frames_before_start = 60;           // the curtain has to open first
constexpr int patience = 15 * frames_per_second;  // frames without a new place
constexpr double waypoint_reach = 1.5 * tile_size;
constexpr int most_dialog_moves = 300;
constexpr int no_trail = -1;

struct move {
  int direction;
  bool jump;

  input_state keys() const {
    input_state held;
    held.keys.set(key::left, direction < 0);
    held.keys.set(key::right, direction > 0);
    held.keys.set(key::space, jump);
    return held;
  }
};

// Among moves that come to the same, the first is taken.
constexpr std::array<move, 6> moves{
    {{0, false}, {1, false}, {-1, false}, {0, true}, {1, true}, {-1, true}}};

// The moves that led to a state, linked backward.
struct trail_link {
  int earlier;
  move made;
};

// The worlds that the search has reached by one trail, and what they are judged by.
struct state {
  explicit state(lineup reached) : copies(std::move(reached)) {}

  using rank = std::tuple<int, int, double>;  // lower is better
  rank promise() const { return {-waypoints_passed, obstacles, distance}; }

  lineup copies;
  trail_link last{no_trail, {}};
  int waypoints_passed = 0;
  int obstacles = 0;
  double distance = 0;
  std::uint64_t place = 0;  // the tile and the progress
  std::uint64_t spot = 0;   // finer, with the kind of motion
  int place_found = 0;      // the frame in which the search first came there
  bool resting = false;     // he can wait here, ready to jump
  bool kept = false;
};

std::int64_t bucket(double value, double size) { return round_down(value / size); }

bool is_pushing(const world& w) {
  for (const crates& crate : w.all<crates>()) {
    if (crate.hspeed != 0) return true;
  }
  return false;
}

bool is_in_barrel(const world& w) {
  for (const cannon_sensor& sensor : w.all<cannon_sensor>()) {
    if (sensor.occupied) return true;
  }
  return false;
}

class searcher {
 public:
  searcher(const world& start, const search_effort& effort)
      : reader_(start),
        frames_per_move_(effort.frames_per_move),
        breadth_(effort.breadth),
        shakes_(effort.shakes),
        deadline_(effort.deadline) {
    const auto* child = start.first<baby>();
    if (child == nullptr || !start.exists<hero_body>()) {
      throw content_error(start.room().file + ": a stage needs a start and a child");
    }
    for (const point waypoint : start.room().waypoints) fields_.emplace_back(start, waypoint);
    fields_.emplace_back(start, child->centre());

    states_.emplace_back(lineup(start, shakes_, frames_before_start));
  }

  search_result run(int most_frames) {
    for (; now_ < most_frames && now_ - last_discovery_ < patience; now_ += frames_per_move_) {
      std::vector<state> reached = expand();
      if (arrival_) {
        return {.reached_child = true,
                .timed_frames = clock_of(*arrival_),
                .route = route_to(arrival_->last),
                .end = hero_of(*arrival_).position()};
      }
      if (reached.empty()) break;
      select(reached);
      if (deadline_ && std::chrono::steady_clock::now() > *deadline_) {
        return {.out_of_time = true, .route = route_to(furthest_), .end = furthest_position_};
      }
    }
    return {.route = route_to(furthest_), .end = furthest_position_};
  }

 private:
  static const world& world_of(const state& s) { return s.copies.judged(); }
  static const hero_body& hero_of(const state& s) { return *world_of(s).first<hero_body>(); }

  // Every move from every state, less the deaths and those that come to the same.
  std::vector<state> expand() {
    std::vector<state> reached;
    std::unordered_set<std::uint64_t> seen;
    for (const state& from : states_) {
      const int earlier = static_cast<int>(trail_.size());
      trail_.push_back(from.last);
      for (const move& next : moves) {
        if (now_ == 0 && !next.jump) continue;  // the clock starts with the first jump
        state s = from;
        s.last = {earlier, next};
        if (play(s, from.last.made) && talk_through(s) && seen.insert(judge(s)).second)
          reached.push_back(std::move(s));
      }
    }
    return reached;
  }

  // Whether the attempt goes on after the move.
  bool play(state& s, const move& before) {
    switch (s.copies.play(before.keys(), s.last.made.keys(), frames_per_move_)) {
      case lineup::outcome::going_on: return true;
      case lineup::outcome::arrived:
        if (!arrival_ || clock_of(s) < clock_of(*arrival_)) arrival_ = s;
        break;
      case lineup::outcome::lost: break;
    }
    return false;
  }

  // The clock stands still for a conversation, so all of it counts as part of one move. Until it
  // has opened in every copy he stands still, so that those still on the move come to rest. Then
  // he presses the button only when every copy's page is ready to turn, so that none of them falls
  // a press behind the others and starts what follows late.
  bool talk_through(state& s) {
    for (int taps = 0; s.copies.talking(); ++taps) {
      const move before = s.last.made;
      const bool press = !before.jump && !s.copies.waiting_to_talk() && s.copies.pages_turn();
      const move next{0, press};
      trail_.push_back(s.last);
      s.last = {static_cast<int>(trail_.size()) - 1, next};
      if (taps == most_dialog_moves || !play(s, before)) return false;
    }
    return true;
  }

  static int clock_of(const state& s) { return s.copies.slowest_clock(); }

  // Fills in what the state is judged by, and gives a digest that near-equal states share.
  std::uint64_t judge(state& s) const {
    const hero_body& hero = hero_of(s);
    const std::vector<point>& waypoints = world_of(s).room().waypoints;
    if (std::cmp_less(s.waypoints_passed, waypoints.size()) &&
        length_of(waypoints[s.waypoints_passed] - hero.position()) < waypoint_reach) {
      ++s.waypoints_passed;
    }
    const progress made = reader_.read(world_of(s));
    const std::uint64_t story = digest({s.waypoints_passed}, made.signature);
    const bool jump_held = s.last.made.jump;
    s.obstacles = waypoints.empty() ? made.obstacles : 0;
    s.distance = fields_[s.waypoints_passed].from(hero.position());
    s.resting =
        !jump_held && (hero.on_ground || hero.in_bubble || (hero.vspeed == 0 && hero.hspeed == 0));
    s.place = digest({bucket(hero.x, tile_size), bucket(hero.y, tile_size)}, story);
    s.spot = digest({bucket(hero.x, 16), bucket(hero.y, 16), bucket(hero.vspeed, 6),
                     hero.can_double_jump, jump_held, s.resting, hero.big_launch},
                    story);
    s.kept = false;
    return digest({bucket(hero.x, 2), bucket(hero.y, 2), bucket(hero.vspeed, 0.5),
                   bucket(hero.hspeed, 1), jump_held, hero.in_tube},
                  story ^ hero.play_state());
  }

  // Three kinds of state go on. Those at a spot that none has been to before sweep the whole stage
  // and find its shortcuts. The most promising make the route fast. Those at the places found last
  // try again and again where a way opens only now and then.
  void select(std::vector<state>& reached) {
    std::vector<state*> order;
    order.reserve(reached.size());
    for (state& s : reached) order.push_back(&s);
    std::ranges::stable_sort(order, {}, [](const state* s) { return s->promise(); });

    keep_pioneers(order);
    keep_barrel_riders(order);
    keep_pushers(order);
    keep_best(order);
    std::ranges::stable_sort(order, {}, [](const state* s) { return -s->place_found; });
    keep_best(order);

    states_.clear();
    for (state& s : reached) {
      if (s.kept) states_.push_back(std::move(s));
    }
  }

  void keep_pioneers(const std::vector<state*>& order) {
    int room_left = breadth_;
    for (state* s : order) {
      const auto [known, is_new] = places_.try_emplace(s->place, now_);
      s->place_found = known->second;
      if (is_new) last_discovery_ = now_;
      if (room_left == 0 || !spots_.insert(s->spot).second) continue;
      s->kept = true;
      --room_left;
      if (s->resting && (!furthest_promise_ || s->promise() < *furthest_promise_)) {
        furthest_promise_ = s->promise();
        furthest_ = s->last;
        furthest_position_ = hero_of(*s).position();
      }
    }
  }

  // A burning fuse and a turning barrel change nothing that a state is judged by.
  void keep_barrel_riders(const std::vector<state*>& order) const {
    std::unordered_set<std::uint64_t> riders;
    for (state* s : order) {
      if (std::cmp_greater_equal(riders.size(), breadth_ / 3)) return;
      if (is_in_barrel(world_of(*s)) && riders.insert(s->spot ^ hero_of(*s).play_state()).second) {
        s->kept = true;
      }
    }
  }

  // Pushing is slow, so those who leap ahead of a crate would crowd out those who bring it along.
  void keep_pushers(const std::vector<state*>& order) const {
    std::unordered_set<std::uint64_t> pushers;
    for (state* s : order) {
      if (std::cmp_greater_equal(pushers.size(), breadth_ / 5)) return;
      if (s->resting && is_pushing(world_of(*s)) && pushers.insert(s->spot).second) s->kept = true;
    }
  }

  // The first in order, but spread over many places, and with some that can wait.
  void keep_best(const std::vector<state*>& order) const {
    constexpr int movers_per_place = 3;
    int movers_left = breadth_ / 3;
    int waiters_left = breadth_ / 10;
    std::unordered_map<std::uint64_t, int> movers;
    std::unordered_set<std::uint64_t> spots;
    std::unordered_set<std::uint64_t> waiting;
    for (state* s : order) {
      if (s->resting && waiters_left > 0 && waiting.insert(s->place).second) {
        s->kept = true;
        --waiters_left;
      } else if (movers_left > 0 && spots.insert(s->spot).second &&
                 ++movers[s->place] <= movers_per_place) {
        s->kept = true;
        --movers_left;
      }
    }
  }

  input_script route_to(trail_link last) const {
    std::vector<move> backward;
    for (; last.earlier != no_trail; last = trail_[last.earlier]) backward.push_back(last.made);
    input_script route;
    route.append({}, frames_before_start);
    for (auto made = backward.rbegin(); made != backward.rend(); ++made) {
      route.append(made->keys(), frames_per_move_);
    }
    return route;
  }

  progress_reader reader_;
  int frames_per_move_;
  int breadth_;
  shaking shakes_;
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  std::vector<distance_field> fields_;  // to each waypoint, then to the child

  int now_ = 0;  // in frames
  std::vector<state> states_;
  std::vector<trail_link> trail_;
  std::optional<state> arrival_;

  std::unordered_map<std::uint64_t, int> places_;
  std::unordered_set<std::uint64_t> spots_;
  int last_discovery_ = 0;
  std::optional<state::rank> furthest_promise_;
  trail_link furthest_{no_trail, {}};
  point furthest_position_;
};

}  // namespace

search_result search(const world& start, int most_frames, const search_effort& effort) {
  return searcher(start, effort).run(most_frames);
}

}  // namespace quorbel::solver
