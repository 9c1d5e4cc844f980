/*
 * Does the falling and the feeling about that enemies share, working on whatever instance it is
 * handed and keeping no state but the flag in `ambush`.
 */
#include "enemies/conduct.h"

#include <algorithm>
#include <utility>

#include "frame/globals.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

constexpr double light_pull = acceleration(0.9);

}  // namespace

gravity gravity::light_in(const world& w, theme type) const {
  // Both the pull and the cap are replaced: a cap of 48 units becomes 24.
  return globals(w).stage_type == type ? gravity{light_pull, cap / 2} : *this;
}

// Only downward speed is capped; a rising thing is just slowed.
void gravity::act_on(instance& thing) const { thing.vspeed = std::min(thing.vspeed + pull, cap); }

bool ground_under(const world& w, const instance& thing, int reach) {
  const box edges = thing.bounds();
  const int level = edges.bottom + round_up(thing.vspeed) + reach;
  return (thing.vspeed > 0 && w.solid_at(edges.left, level)) || w.solid_at(edges.right, level);
}

bool ground_ahead(const world& w, const instance& thing) {
  const box edges = thing.bounds();
  const double front = (thing.hspeed > 0 ? edges.right : edges.left) + thing.hspeed;
  return w.solid_at(front, edges.top) || w.solid_at(front, edges.bottom);
}

bool below_view(const world& w, const instance& thing) {
  return thing.y > globals(w).screen().bottom();
}

bool ambush::sprung(const world& w, const instance& lurker, double range) {
  // The flag is set whether or not he is near, so the second asking is the first that can succeed.
  if (!std::exchange(primed_, true)) return false;
  const auto* hero = w.first<hero_body>();
  return hero != nullptr && !hero->dead && !hero->exiting &&
         length_of(hero->position() - lurker.centre()) < range;
}

QUORBEL_OBJECT(chase_hotdog_blocker);

}  // namespace quorbel
