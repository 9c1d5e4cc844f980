/*
 * Picks the medal's picture once, at creation, then goes round a fixed table of swings, each timer
 * call starting one turn and setting the wait for the next.
 */
#include "screens/pq_medal.h"

#include <array>

#include "engine/kind.h"
#include "engine/world.h"

namespace quorbel {
namespace {

enum : timer_id { swing_timer };

// In the order of `medal`.
constexpr std::array pictures = {"spr_pq_medal_star"_sprite, "spr_pq_medal_gold"_sprite,
                                 "spr_pq_medal_silver"_sprite, "spr_pq_medal"_sprite};

struct swing {
  int wait;  // from the start of the one before
  double to_angle;
  int frames;
};

// The turns start at frames 120, 150 and 204, then again at 324. Each wait outlasts the turn
// before it, so no two turns overlap.
constexpr std::array<swing, 3> swings = {{{120, 10, 24}, {30, -10, 48}, {54, 0, 24}}};

}  // namespace

void pq_medal::create(world& /*w*/) {
  sprite = pictures.at(static_cast<std::size_t>(prize));
  timers.set(swing_timer, swings.front().wait);
}

void pq_medal::on_timer(world& w, timer_id timer) {
  const swing& now = swings.at(next_swing_);
  w.tweens.turn_to(*this, now.to_angle, now.frames, curve::cubic_in_out);
  next_swing_ = (next_swing_ + 1) % swings.size();
  timers.set(timer, swings.at(next_swing_).wait);
}

QUORBEL_OBJECT(pq_medal);

}  // namespace quorbel
