#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/random.h"
#include "engine/world.h"
#include "solver/progress.h"

namespace quorbel::solver {

// Copies of the world whose key changes come early or late, which all must survive every move and
// keep together, and keep clear of whatever kills.
struct shaking {
  int copies = 0;            // besides the one on time
  int most_frames = 0;       // how early or late
  double hazard_margin = 0;  // in pixels, between his hurt box and anything deadly
  std::uint64_t seed = 0;
  // Seeds of rehearsals that an earlier route failed: more copies, each of which shakes as
  // `shaken(route, persons_timing, seed)` would, so that it is that rehearsal run alongside.
  std::vector<std::uint64_t> learned;
};

// The world on time and its shaken copies, played move by move. All of them run as many frames
// behind the route as a change may come early. Copies are together only while they
// stand near one another and have made the same progress: a copy that has missed a key, or whose
// boss has taken another number of hits, is in another attempt.
class lineup {
 public:
  lineup(world start, const shaking& shakes, int frames_before_start);

  enum class outcome : std::uint8_t { going_on, lost, arrived };

  // Holds `keys` for a move, after `before`. He has arrived when every copy has touched the goal.
  outcome play(const input_state& before, const input_state& keys, int frames);

  // The world on time after a move, alone. It is kept from one glimpse to the next, so that the
  // world is copied into it in place.
  class glimpse;

  // Plays such a move on the world on time alone into `seen`, as `play` would leave it, and says
  // whether it survives. No other copy is played, so that a search can see cheaply which moves
  // come to the same.
  bool glimpse_on_time(const input_state& before, const input_state& keys, int frames,
                       glimpse& seen) const;

  // The copy that the search judges: the one on time until it arrives, then one still on the way.
  const world& judged() const;
  bool talking() const;
  // A conversation has opened in some copies and not yet in others, which must stand still to
  // open it too.
  bool waiting_to_talk() const;
  // Every copy in a conversation has its page typed out and still, so that a press turns them all
  // together and they close it on the same press.
  bool pages_turn() const;
  int slowest_clock() const;  // in frames

 private:
  struct member {
    world w;
    int copy;  // 0 is on time
    bool arrived = false;
    int talks = 0;  // conversations opened
    bool in_talk = false;
    int frames_at_odds = 0;     // since its progress last matched the one on time's
    random_stream rehearsed{};  // a learned copy's own shakes
  };

  bool play(member& m, const input_state& before, const input_state& keys, int frames) const;
  int frames_late(member& m, const input_state& before, const input_state& keys) const;
  bool near_harm(const world& w) const;
  bool strays(const member& m) const;
  bool at_odds(int frames);

  std::vector<member> members_;
  shaking shakes_;
  std::shared_ptr<const progress_reader> reader_;
  // Shared by every copy of the lineup. Which copy plays first changes only how soon a lost move is
  // known, never what the lineup comes to.
  std::shared_ptr<std::atomic<std::size_t>> last_to_fall_ =
      std::make_shared<std::atomic<std::size_t>>(0);
  int behind_;       // frames
  int changes_ = 0;  // of keys, so far
};

class lineup::glimpse {
 public:
  const world& w() const { return on_time_->w; }
  bool going_on() const { return going_on_; }  // not arrived and not talking

 private:
  friend class lineup;

  std::optional<member> on_time_;
  bool going_on_ = false;
};

}  // namespace quorbel::solver
