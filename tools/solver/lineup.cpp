#include "solver/lineup.h"

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <utility>

#include "engine/random.h"
#include "frame/globals.h"
#include "hazards/spiky_blocks.h"
#include "solver/progress.h"
#include "solver/shaking.h"
#include "stage/conversation.h"
#include "stage/decor.h"
#include "stage/families.h"
#include "stage/hero_body.h"
#include "stage/stage_logic.h"

namespace quorbel::solver {
namespace {

// The copies go the same way: none may fall further behind the one on time than this, and than
// where he was as many frames ago as the copies may be apart. A launch spreads them out.
constexpr double most_straying = 2 * tile_size;

// Nor may a copy's progress differ from the one on time's for longer than this: the same key taken
// a few frames apart is the same attempt, but not a boss hit in one copy and missed in another.
constexpr int most_frames_at_odds = 60;

// +1 when a change only presses keys, -1 when it only lets go of them, and 0 when it does both.
// The jump key, whose hold sets the height of a jump, is asked first.
int leaning(const input_state& before, const input_state& keys) {
  const auto count = [&](std::initializer_list<key> which, bool pressing) {
    return std::ranges::count_if(which, [&](key k) {
      return keys.keys.has(k) == pressing && before.keys.has(k) != pressing;
    });
  };
  for (const auto which : {std::initializer_list<key>{key::space}, {key::left, key::right}}) {
    const auto pressed = count(which, true);
    const auto let_go = count(which, false);
    if (pressed != 0 || let_go != 0) return pressed == 0 ? -1 : let_go == 0 ? 1 : 0;
  }
  return 0;
}

}  // namespace

lineup::lineup(world start, const shaking& shakes, int frames_before_start)
    : shakes_(shakes),
      reader_(std::make_shared<const progress_reader>(start)),
      behind_(std::max(shakes.most_frames, shakes.learned.empty() ? 0 : persons_timing)) {
  for (int frame = 0; frame < frames_before_start - behind_; ++frame) start.step();
  for (int copy = 0; copy <= shakes.copies; ++copy) members_.push_back({start, copy});
  int copy = shakes.copies;
  for (const std::uint64_t seed : shakes.learned) {
    members_.push_back({.w = start, .copy = ++copy, .rehearsed = random_stream(seed)});
  }
}

// The copy that fell last, in this lineup or another of the search, is likely to fall again, so it
// plays first after the one on time, and a lost move costs little.
lineup::outcome lineup::play(const input_state& before, const input_state& keys, int frames) {
  if (keys != before) ++changes_;
  const std::size_t first = last_to_fall_->load(std::memory_order_relaxed);
  const auto falls = [&](std::size_t which) {
    member& m = members_[which];
    if (play(m, before, keys, frames) && (which == 0 || !strays(m))) return false;
    last_to_fall_->store(which, std::memory_order_relaxed);
    return true;
  };
  if (falls(0) || (first != 0 && first < members_.size() && falls(first))) return outcome::lost;
  for (std::size_t which = 1; which < members_.size(); ++which) {
    if (which != first && falls(which)) return outcome::lost;
  }
  if (at_odds(frames)) return outcome::lost;
  return std::ranges::all_of(members_, &member::arrived) ? outcome::arrived : outcome::going_on;
}

bool lineup::glimpse_on_time(const input_state& before, const input_state& keys, int frames,
                             glimpse& seen) const {
  if (seen.on_time_) {
    *seen.on_time_ = members_.front();
  } else {
    seen.on_time_.emplace(members_.front());
  }
  member& on_time = *seen.on_time_;
  if (!play(on_time, before, keys, frames)) return false;
  seen.going_on_ = !on_time.arrived && !globals(on_time.w).dialog_box_open;
  return true;
}

const world& lineup::judged() const {
  const auto on_the_way = std::ranges::find(members_, false, &member::arrived);
  return (on_the_way == members_.end() ? members_.front() : *on_the_way).w;
}

bool lineup::talking() const {
  return std::ranges::any_of(
      members_, [](const member& m) { return !m.arrived && globals(m.w).dialog_box_open; });
}

bool lineup::waiting_to_talk() const {
  int most_talks = 0;
  for (const member& m : members_) most_talks = std::max(most_talks, m.talks);
  return std::ranges::any_of(members_,
                             [&](const member& m) { return !m.arrived && m.talks < most_talks; });
}

bool lineup::pages_turn() const {
  return std::ranges::all_of(members_, [](const member& m) {
    return m.arrived || !globals(m.w).dialog_box_open || dialog_waits_for_press(m.w);
  });
}

int lineup::slowest_clock() const {
  int slowest = 0;
  for (const member& m : members_) {
    slowest = std::max(slowest, m.w.first<stage_logic>()->timed_frames());
  }
  return slowest;
}

// Whether the copy survives the move.
bool lineup::play(member& m, const input_state& before, const input_state& keys, int frames) const {
  const int frames_before = keys == before ? 0 : behind_ + frames_late(m, before, keys);
  const hero_body& hero = *m.w.first<hero_body>();
  for (int frame = 0; frame < frames && !m.arrived; ++frame) {
    m.w.remove_all<decor>();
    m.w.step(frame < frames_before ? before : keys);
    if (hero.dead || hero.y > m.w.room().height + tile_size || near_harm(m.w)) return false;
    m.arrived = hero.exiting;
    const bool in_talk = globals(m.w).dialog_box_open;
    if (in_talk && !m.in_talk) ++m.talks;
    m.in_talk = in_talk;
  }
  return true;
}

// After the one on time, eight copies make each pair of changes in turn come early, on time or late
// in every way, so that each hold is met both shortened and lengthened, and moved both ways; two
// hold every key as briefly or as long as they can. Up to eight more take one change in every few
// early or late and the rest on time, so that each change is met moved on its own between
// neighbours that are not. The rest shake at random.
int lineup::frames_late(member& m, const input_state& before, const input_state& keys) const {
  constexpr int pairings = 9;
  constexpr int leanings = 2;
  constexpr int most_lone_groups = 4;
  const int most = shakes_.most_frames;
  if (m.copy > shakes_.copies) return next_late(m.rehearsed, persons_timing);
  if (m.copy < pairings) {
    const int pairing = (m.copy + pairings / 2) % pairings;  // copy 0 comes in the middle
    return ((changes_ % 2 == 0 ? pairing / 3 : pairing % 3) - 1) * most;
  }
  if (m.copy == pairings) return most * leaning(before, keys);
  if (m.copy == pairings + 1) return -most * leaning(before, keys);
  const int lone = m.copy - pairings - leanings;
  const int lone_groups =
      std::min(most_lone_groups, (shakes_.copies - pairings - leanings + 1) / 2);
  if (lone < 2 * lone_groups) {
    const int moved = lone % 2 == 0 ? -most : most;
    return changes_ % lone_groups == lone / 2 ? moved : 0;
  }
  return random_stream(digest({m.copy, changes_}, shakes_.seed)).between(-most, most);
}

// Hazards kill what touches his hurt box, and spiky blocks whatever touches his body.
bool lineup::near_harm(const world& w) const {
  const auto* hurtbox = w.first<hurtboxes>();
  if (hurtbox == nullptr || shakes_.hazard_margin <= 0) return false;
  const box reach = hurtbox->bounds();
  for (const hazards& hazard : w.all<hazards>()) {
    if (hazard.deadly() && gap_between(reach, hazard.bounds()) < shakes_.hazard_margin) return true;
  }
  const box body = w.first<hero_body>()->bounds();
  for (const spiky_blocks& block : w.all<spiky_blocks>()) {
    if (gap_between(body, block.bounds()) < shakes_.hazard_margin) return true;
  }
  return false;
}

// Whether the copy has strayed from the one on time, which has played the move already.
bool lineup::strays(const member& m) const {
  const member& on_time = members_.front();
  if (on_time.arrived || m.arrived) return false;
  const hero_body& hero = *on_time.w.first<hero_body>();
  const double frames_apart = 2 * behind_;
  const double reach = most_straying + frames_apart * length_of({hero.hspeed, hero.vspeed});
  return length_of(m.w.first<hero_body>()->position() - hero.position()) > reach;
}

// Progress is compared only once every conversation is over, as the copies close theirs apart.
bool lineup::at_odds(int frames) {
  if (members_.size() < 2 || talking() || waiting_to_talk()) return false;
  const member& on_time = members_.front();
  if (on_time.arrived) return false;
  const std::uint64_t made = reader_->read(on_time.w).signature;
  for (member& m : members_) {
    if (m.arrived || reader_->read(m.w).signature == made) {
      m.frames_at_odds = 0;
    } else if ((m.frames_at_odds += frames) > most_frames_at_odds) {
      return true;
    }
  }
  return false;
}

}  // namespace quorbel::solver
