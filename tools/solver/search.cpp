#include "solver/search.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "engine/content_error.h"
#include "mechanics/barrel_cannon.h"
#include "mechanics/crates.h"
#include "solver/distance_field.h"
#include "solver/progress.h"
#include "solver/replay.h"
#include "solver/shaking.h"
#include "stage/baby.h"
#include "stage/hero_body.h"

namespace quorbel::solver {
namespace {

constexpr int patience = 15 * frames_per_second;  // frames without a new place
constexpr double waypoint_reach = 1.5 * tile_size;
constexpr int most_dialog_moves = 300;
constexpr int no_trail = -1;

// How often the way to the best foothold is rehearsed, and how many of its last frames are not
// judged, since the way on may yet change them.
constexpr int rehearse_every = 2 * frames_per_second;
constexpr int unsettled_frames = 2 * persons_timing + 1;
constexpr double most_rehearsal_straying = 4 * tile_size;

// A foothold that some copy cannot follow to its end is followed only to this many moves before.
constexpr std::size_t moves_back_from_a_slip = 10;

struct move {
  int direction;
  bool jump;

  static move of(const input_state& held) {
    return {held.keys.has(key::right)  ? 1
            : held.keys.has(key::left) ? -1
                                       : 0,
            held.keys.has(key::space)};
  }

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

// What a state is judged by.
struct marks {
  using rank = std::tuple<int, int, double>;  // lower is better
  rank promise() const { return {-waypoints_passed, obstacles, distance}; }

  int waypoints_passed = 0;
  int obstacles = 0;
  double distance = 0;
  std::uint64_t place = 0;  // the tile and the progress
  std::uint64_t spot = 0;   // finer, with the kind of motion
  int place_found = 0;      // the frame in which the search first came there
  bool resting = false;     // he can wait here, ready to jump
  bool in_barrel = false;
  bool pushing = false;    // a crate
  std::uint64_t ride = 0;  // the spot, with how far a fuse has burnt and a barrel turned
  bool kept = false;
  bool pioneer = false;  // kept for a spot that none had been to
};

// The places that the search has come to, and the spots at which it kept a state for being new.
struct discoveries {
  std::unordered_map<std::uint64_t, int> places;  // with the frame in which each was found
  std::unordered_set<std::uint64_t> spots;
  int last = 0;  // the frame of the last new place
};

// The worlds that the search has reached by one trail.
struct state : marks {
  explicit state(lineup reached) : copies(std::move(reached)) {}

  lineup copies;
  trail_link last{no_trail, {}};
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
      : start_(start),
        reader_(start),
        frames_per_move_(effort.frames_per_move),
        breadth_(effort.breadth),
        shakes_(effort.shakes),
        rehearsals_(effort.rehearsals),
        threads_(std::max(1, effort.threads)),
        deadline_(effort.deadline) {
    const auto* child = start.first<baby>();
    if (child == nullptr || !start.exists<hero_body>()) {
      throw content_error(start.room().file + ": a stage needs a start and a child");
    }
    for (const point waypoint : start.room().waypoints) fields_.emplace_back(start, waypoint);
    fields_.emplace_back(start, child->centre());

    states_.emplace_back(lineup(start, shakes_, frames_before_start));
    std::erase_if(rehearsals_, [&](std::uint64_t seed) {
      return std::ranges::find(shakes_.learned, seed) != shakes_.learned.end();
    });
    follow(effort.foothold);
  }

  search_result run(int most_frames) {
    for (; now_ < most_frames && now_ - found_.last < patience; now_ += frames_per_move_) {
      std::vector<state> reached = expand();
      if (arrival_) {
        return finish({.reached_child = true,
                       .timed_frames = clock_of(*arrival_),
                       .route = route_to(arrival_->last),
                       .end = hero_of(*arrival_).position()});
      }
      if (reached.empty()) break;
      select(reached);
      if (deadline_ && std::chrono::steady_clock::now() > *deadline_) {
        return finish(
            {.out_of_time = true, .route = route_to(furthest_), .end = furthest_position_});
      }
      if (now_ >= next_rehearsal_) {
        next_rehearsal_ = now_ + rehearse_every;
        if (auto lost = rehearse()) {
          return finish(
              {.route = route_to(furthest_), .end = furthest_position_, .lost = std::move(lost)});
        }
      }
    }
    return finish({.route = route_to(furthest_), .end = furthest_position_});
  }

  search_result finish(search_result result) const {
    result.branched_at = branched_at_ == 0 ? 0 : frames_before_start + branched_at_;
    return result;
  }

 private:
  static const world& world_of(const state& s) { return s.copies.judged(); }
  static const hero_body& hero_of(const state& s) { return *world_of(s).first<hero_body>(); }

  // Does `work` for each of `count` indices, on as many threads as the search may use. It is told
  // which thread it is on, from 0 below `threads_`, so that each can keep storage of its own.
  template <class Work>
  void in_parallel(std::size_t count, const Work& work) const {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr failure;
    const auto share = [&](std::size_t helper) {
      try {
        for (std::size_t i = 0; !failed && (i = next++) < count;) work(i, helper);
      } catch (...) {
        if (!failed.exchange(true)) failure = std::current_exception();
      }
    };
    {
      std::vector<std::jthread> helpers;
      for (int helper = 1; helper < threads_ && std::cmp_less(helper, count); ++helper) {
        helpers.emplace_back(share, helper);
      }
      share(0);
    }
    if (failure) std::rethrow_exception(failure);
  }

  // Every move from every state that the search would keep, less the deaths and those that come to
  // the same. Each move is played first in the world on time alone, and of those that come to the
  // same there, the whole lineup plays only the first until one survives. The moves are played on
  // several threads, each on copies of its own, and taken in order, so that the count of threads
  // changes nothing.
  std::vector<state> expand() {
    std::vector<std::pair<std::size_t, move>> tries;
    for (std::size_t from = 0; from < states_.size(); ++from) {
      for (const move& next : moves) {
        if (now_ == 0 && !next.jump) continue;  // the clock starts with the first jump
        tries.emplace_back(from, next);
      }
    }
    constexpr std::uint64_t lost = 0;
    constexpr std::uint64_t unlike_any = 1;
    std::vector<std::uint64_t> on_time(tries.size());
    std::vector<marks> glimpsed(tries.size());
    in_parallel(tries.size(), [&](std::size_t i, std::size_t helper) {
      const state& from = states_[tries[i].first];
      const move next = tries[i].second;
      lineup::glimpse& seen = glimpses_[helper];
      const bool survives =
          from.copies.glimpse_on_time(from.last.made.keys(), next.keys(), frames_per_move_, seen);
      glimpsed[i] = from;
      on_time[i] = !survives          ? lost
                   : !seen.going_on() ? unlike_any
                                      : judge(seen.w(), next.jump, glimpsed[i]) | 2U;
    });
    std::vector<std::vector<std::size_t>> alike;
    std::unordered_map<std::uint64_t, std::size_t> group_of;
    for (std::size_t i = 0; i < tries.size(); ++i) {
      if (on_time[i] == lost) continue;
      if (on_time[i] == unlike_any) {
        alike.push_back({i});
        continue;
      }
      const auto [group, is_new] = group_of.try_emplace(on_time[i], alike.size());
      if (is_new) alike.emplace_back();
      alike[group->second].push_back(i);
    }
    std::vector<std::optional<tried>> outcomes = play_chosen(tries, alike, on_time, glimpsed);

    std::vector<state> reached;
    std::unordered_set<std::uint64_t> seen;
    std::size_t earlier_from = states_.size();
    int earlier = no_trail;
    for (std::size_t i = 0; i < tries.size(); ++i) {
      const auto [from, next] = tries[i];
      if (from != earlier_from) {
        earlier_from = from;
        earlier = static_cast<int>(trail_.size());
        trail_.push_back(states_[from].last);
      }
      if (!outcomes[i]) continue;
      tried& t = *outcomes[i];
      state& s = t.reached;
      s.last = {earlier, next};
      for (const move& tap : t.taps) {
        trail_.push_back(s.last);
        s.last = {static_cast<int>(trail_.size()) - 1, tap};
      }
      if (t.arrived) {
        if (!arrival_ || clock_of(s) < clock_of(*arrival_)) arrival_ = std::move(s);
      } else if (seen.insert(t.digest).second) {
        reached.push_back(std::move(s));
      } else {
        recycle(std::move(s));
      }
    }
    return reached;
  }

  // A state that a move reaches, with the presses of a conversation that the move opens.
  struct tried {
    state reached;
    std::vector<move> taps;
    bool arrived = false;
    std::uint64_t digest = 0;
  };

  // The whole lineup plays only the moves that the search would keep, as the world on time sees
  // them: those that it would choose among the first of each group, then, where one of them is
  // lost, those that it would choose with the next of that group in its place, until every move
  // chosen has survived. Conversations and arrivals are played at once, since no glimpse sees
  // where they end.
  std::vector<std::optional<tried>> play_chosen(
      const std::vector<std::pair<std::size_t, move>>& tries,
      const std::vector<std::vector<std::size_t>>& alike, const std::vector<std::uint64_t>& on_time,
      std::vector<marks>& glimpsed) const {
    constexpr std::uint64_t unlike_any = 1;
    std::vector<std::optional<tried>> outcomes(tries.size());
    std::vector<std::size_t> lost_in(alike.size(), 0);  // of each group, the moves lost so far
    std::vector<char> played(tries.size(), 0);
    for (;;) {
      std::vector<std::pair<std::size_t, std::size_t>> leads;  // a move and its group
      for (std::size_t group = 0; group < alike.size(); ++group) {
        if (lost_in[group] < alike[group].size()) {
          leads.emplace_back(alike[group][lost_in[group]], group);
        }
      }
      std::ranges::sort(leads);
      std::vector<marks*> order;
      for (const auto& [i, group] : leads) {
        if (on_time[i] != unlike_any) order.push_back(&glimpsed[i]);
      }
      std::ranges::stable_sort(order, {}, [](const marks* s) { return s->promise(); });
      discoveries news;
      choose(order, news);
      std::vector<std::pair<std::size_t, std::size_t>> to_play;
      for (const auto& [i, group] : leads) {
        if (played[i] == 0 && (on_time[i] == unlike_any || glimpsed[i].kept)) {
          to_play.emplace_back(i, group);
        }
      }
      if (to_play.empty()) return outcomes;
      in_parallel(to_play.size(), [&](std::size_t k, std::size_t /*helper*/) {
        const std::size_t i = to_play[k].first;
        outcomes[i] = try_move(states_[tries[i].first], tries[i].second);
        played[i] = 1;
      });
      for (const auto& [i, group] : to_play) {
        if (!outcomes[i]) ++lost_in[group];
      }
    }
  }

  // The move from `from`, or nothing when some copy is lost.
  std::optional<tried> try_move(const state& from, const move& next) const {
    tried t{.reached = copy_of(from)};
    state& s = t.reached;
    s.last.made = next;
    const auto play = [&](const move& before) {
      const lineup::outcome outcome =
          s.copies.play(before.keys(), s.last.made.keys(), frames_per_move_);
      t.arrived = outcome == lineup::outcome::arrived;
      return outcome == lineup::outcome::going_on;
    };
    const auto ended = [&]() -> std::optional<tried> {
      if (t.arrived) return std::move(t);
      recycle(std::move(t.reached));
      return std::nullopt;
    };
    if (!play(from.last.made)) return ended();
    // The clock stands still for a conversation, so all of it counts as part of one move. Until
    // it has opened in every copy he stands still, so that those still on the move come to rest.
    // Then he presses the button only when every copy's page is ready to turn, so that none of
    // them falls a press behind the others and starts what follows late.
    for (int taps = 0; s.copies.talking(); ++taps) {
      const move before = s.last.made;
      const bool press = !before.jump && !s.copies.waiting_to_talk() && s.copies.pages_turn();
      s.last.made = {0, press};
      t.taps.push_back(s.last.made);
      if (taps == most_dialog_moves) {
        recycle(std::move(t.reached));
        return std::nullopt;
      }
      if (!play(before)) return ended();
    }
    t.digest = judge(s);
    return t;
  }

  // A copy of the state, made where it can be in the worlds of one that the search has done with,
  // so that few of their objects are made anew.
  state copy_of(const state& from) const {
    std::optional<state> kept;
    {
      const std::scoped_lock taking(spare_lock_);
      if (spare_.empty()) return from;
      kept.emplace(std::move(spare_.back()));
      spare_.pop_back();
    }
    *kept = from;
    return std::move(*kept);
  }

  void recycle(state&& done_with) const {
    const std::scoped_lock giving(spare_lock_);
    spare_.push_back(std::move(done_with));
  }

  // Plays the foothold's moves on the first state. Where some copy cannot follow it, the search
  // begins a few moves before, and never in a conversation.
  void follow(const input_script& foothold) {
    if (foothold.stretches.empty()) return;
    input_playback keys(foothold);
    for (int frame = 0; frame < frames_before_start; ++frame) keys.next();
    const int moves_in = (foothold.frames() - frames_before_start) / frames_per_move_;
    std::deque<std::pair<state, int>> quiet{{states_.front(), 0}};
    state s = states_.front();
    for (int made = 0; made < moves_in; ++made) {
      const move next = move::of(keys.next());
      for (int frame = 1; frame < frames_per_move_; ++frame) keys.next();
      const move before = s.last.made;
      trail_.push_back(s.last);
      s.last = {static_cast<int>(trail_.size()) - 1, next};
      if (s.copies.play(before.keys(), next.keys(), frames_per_move_) !=
          lineup::outcome::going_on) {
        for (std::size_t back = 1; back < moves_back_from_a_slip && quiet.size() > 1; ++back) {
          quiet.pop_back();
        }
        break;
      }
      judge(s);
      if (s.copies.talking()) continue;
      quiet.emplace_back(s, (made + 1) * frames_per_move_);
      if (quiet.size() > moves_back_from_a_slip) quiet.pop_front();
    }
    states_ = {std::move(quiet.back().first)};
    now_ = branched_at_ = quiet.back().second;
    found_.last = now_;
    next_rehearsal_ = now_ + rehearse_every;
    furthest_ = states_.front().last;
    furthest_position_ = hero_of(states_.front()).position();
    rehearsed_ = footholds_found_;  // the foothold was rehearsed when it was found
  }

  // Rehearses the way to the best foothold, each rehearsal on its own, in the real game.
  std::optional<lost_rehearsals> rehearse() {
    if (rehearsals_.empty() || rehearsed_ == footholds_found_) return std::nullopt;
    rehearsed_ = footholds_found_;
    const input_script way = route_to(furthest_);
    const std::vector<point> on_time = path_of(start_, way);
    std::optional<lost_rehearsals> lost;
    for (const std::uint64_t seed : rehearsals_) {
      const auto loss = lost_in_rehearsal(start_, way, on_time, seed);
      if (!loss) continue;
      if (!lost || loss->frame < lost->frame) {
        if (!lost) lost.emplace();
        lost->frame = loss->frame;
        lost->fault = loss->fault;
      }
      lost->seeds.push_back(seed);
    }
    return lost;
  }

  static int clock_of(const state& s) { return s.copies.slowest_clock(); }

  // Fills in what the state is judged by, and gives a digest that near-equal states share.
  std::uint64_t judge(state& s) const { return judge(world_of(s), s.last.made.jump, s); }

  std::uint64_t judge(const world& judged, bool jump_held, marks& s) const {
    const hero_body& hero = *judged.first<hero_body>();
    const std::vector<point>& waypoints = judged.room().waypoints;
    if (std::cmp_less(s.waypoints_passed, waypoints.size()) &&
        length_of(waypoints[s.waypoints_passed] - hero.position()) < waypoint_reach) {
      ++s.waypoints_passed;
    }
    const progress made = reader_.read(judged);
    const std::uint64_t story = digest({s.waypoints_passed}, made.signature);
    s.obstacles = waypoints.empty() ? made.obstacles : 0;
    s.distance = fields_[s.waypoints_passed].from(hero.position());
    s.resting =
        !jump_held && (hero.on_ground || hero.in_bubble || (hero.vspeed == 0 && hero.hspeed == 0));
    s.place = digest({bucket(hero.x, tile_size), bucket(hero.y, tile_size)}, story);
    s.spot = digest({bucket(hero.x, 16), bucket(hero.y, 16), bucket(hero.vspeed, 6),
                     hero.can_double_jump, jump_held, s.resting, hero.big_launch},
                    story);
    s.in_barrel = is_in_barrel(judged);
    s.pushing = is_pushing(judged);
    s.ride = s.spot ^ hero.play_state();
    s.kept = s.pioneer = false;
    return digest({bucket(hero.x, 2), bucket(hero.y, 2), bucket(hero.vspeed, 0.5),
                   bucket(hero.hspeed, 1), jump_held, hero.in_tube},
                  story ^ hero.play_state());
  }

  // Three kinds of state go on. Those at a spot that none has been to before sweep the whole stage
  // and find its shortcuts. The most promising make the route fast. Those at the places found last
  // try again and again where a way opens only now and then.
  void select(std::vector<state>& reached) {
    std::vector<marks*> order;
    order.reserve(reached.size());
    for (state& s : reached) order.push_back(&s);
    std::ranges::stable_sort(order, {}, [](const marks* s) { return s->promise(); });
    discoveries news;
    choose(order, news);
    found_.places.merge(news.places);
    found_.spots.merge(news.spots);
    found_.last = std::max(found_.last, news.last);
    for (marks* s : order) {
      if (s->pioneer && s->resting && (!furthest_promise_ || s->promise() < *furthest_promise_)) {
        furthest_promise_ = s->promise();
        furthest_ = static_cast<state*>(s)->last;
        furthest_position_ = hero_of(*static_cast<state*>(s)).position();
        ++footholds_found_;
      }
    }

    for (state& s : states_) recycle(std::move(s));
    states_.clear();
    for (state& s : reached) {
      if (s.kept) {
        states_.push_back(std::move(s));
      } else {
        recycle(std::move(s));
      }
    }
  }

  // Marks those in `order`, the most promising first, that go on, and notes in `news` the places
  // and spots that the search has not kept states at before.
  void choose(std::vector<marks*> order, discoveries& news) const {
    keep_pioneers(order, news);
    keep_barrel_riders(order);
    keep_pushers(order);
    keep_best(order);
    std::ranges::stable_sort(order, {}, [](const marks* s) { return -s->place_found; });
    keep_best(order);
  }

  void keep_pioneers(const std::vector<marks*>& order, discoveries& news) const {
    int room_left = breadth_;
    for (marks* s : order) {
      const auto known = found_.places.find(s->place);
      if (known != found_.places.end()) {
        s->place_found = known->second;
      } else {
        s->place_found = news.places.try_emplace(s->place, now_).first->second;
        news.last = now_;
      }
      if (room_left == 0 || found_.spots.contains(s->spot) || !news.spots.insert(s->spot).second) {
        continue;
      }
      s->kept = s->pioneer = true;
      --room_left;
    }
  }

  // A burning fuse and a turning barrel change nothing that a state is judged by.
  void keep_barrel_riders(const std::vector<marks*>& order) const {
    std::unordered_set<std::uint64_t> riders;
    for (marks* s : order) {
      if (std::cmp_greater_equal(riders.size(), breadth_ / 3)) return;
      if (s->in_barrel && riders.insert(s->ride).second) s->kept = true;
    }
  }

  // Pushing is slow, so those who leap ahead of a crate would crowd out those who bring it along.
  void keep_pushers(const std::vector<marks*>& order) const {
    std::unordered_set<std::uint64_t> pushers;
    for (marks* s : order) {
      if (std::cmp_greater_equal(pushers.size(), breadth_ / 5)) return;
      if (s->resting && s->pushing && pushers.insert(s->spot).second) s->kept = true;
    }
  }

  // The first in order, but spread over many places, and with some that can wait.
  void keep_best(const std::vector<marks*>& order) const {
    constexpr int movers_per_place = 3;
    int movers_left = breadth_ / 3;
    int waiters_left = breadth_ / 10;
    std::unordered_map<std::uint64_t, int> movers;
    std::unordered_set<std::uint64_t> spots;
    std::unordered_set<std::uint64_t> waiting;
    for (marks* s : order) {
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

  const world& start_;
  progress_reader reader_;
  int frames_per_move_;
  int breadth_;
  shaking shakes_;
  std::vector<std::uint64_t> rehearsals_;
  int threads_;
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  std::vector<distance_field> fields_;  // to each waypoint, then to the child
  std::vector<lineup::glimpse> glimpses_ = std::vector<lineup::glimpse>(threads_);
  // States that the search has done with, whose worlds later copies are made in.
  mutable std::vector<state> spare_;
  mutable std::mutex spare_lock_;

  int now_ = 0;  // in frames
  std::vector<state> states_;
  std::vector<trail_link> trail_;
  std::optional<state> arrival_;

  discoveries found_;
  std::optional<marks::rank> furthest_promise_;
  trail_link furthest_{no_trail, {}};
  point furthest_position_;
  int branched_at_ = 0;      // after the curtain
  int footholds_found_ = 0;  // a count, so that a foothold is rehearsed once
  int rehearsed_ = 0;
  int next_rehearsal_ = rehearse_every;
};

}  // namespace

std::vector<point> path_of(const world& start, const input_script& way) {
  std::vector<point> path;
  replay(start, way, &path);
  return path;
}

// One is lost where he dies, or where he falls far behind or strays far from the way on time, as
// where he misses a ride or a pipe: he would come to the child late, if at all. Its last frames
// are not judged, since the way on may yet change them.
std::optional<rehearsal_loss> lost_in_rehearsal(const world& start, const input_script& way,
                                                const std::vector<point>& on_time,
                                                std::uint64_t seed) {
  const int settled = way.frames() - unsettled_frames;
  std::vector<point> path;
  const replay_result run = replay(start, shaken(way, persons_timing, seed), &path);
  std::optional<rehearsal_loss> loss;
  if (!run.fault.empty() && run.frame < settled) loss = {run.frame, run.fault};
  const auto compared = static_cast<int>(std::min(path.size(), on_time.size()));
  for (int at = 0; at < std::min(loss ? loss->frame : settled, compared); ++at) {
    // A launch carries them apart for a while, as in a lineup.
    const double speed = at == 0 ? 0 : length_of(on_time[at] - on_time[at - 1]);
    if (length_of(path[at] - on_time[at]) > most_rehearsal_straying + 2 * persons_timing * speed) {
      return rehearsal_loss{
          at, fmt::format("strays from the way on time at column {}, row {}",
                          round_down(path[at].x / tile_size), round_down(path[at].y / tile_size))};
    }
  }
  return loss;
}

input_script foothold_of(const input_script& route, int frame, int frames_per_move) {
  const int moves_kept = (frame - frames_before_start) / frames_per_move;
  input_script kept;
  if (moves_kept <= 0) return kept;
  int left = frames_before_start + moves_kept * frames_per_move;
  for (const input_stretch& stretch : route.stretches) {
    if (left <= 0) break;
    kept.append(stretch.held, std::min(left, stretch.frames));
    left -= stretch.frames;
  }
  return kept;
}

search_result search(const world& start, int most_frames, const search_effort& effort) {
  return searcher(start, effort).run(most_frames);
}

}  // namespace quorbel::solver
