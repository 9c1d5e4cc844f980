/*
 * Sends up three puffs from one level; the outer two also drift 32 pixels outward, away from the
 * thing's sides.
 */
#include "hazards/dust.h"

namespace quorbel {

void raise_dust(world& w, const instance& thing, double level, const puff_style& style) {
  constexpr double reach = 32;
  const double left = thing.bounds().left;
  const double right = thing.bounds().right;
  send_puff(w, puff_corner({thing.centre().x, level}), {0, -reach}, style);
  send_puff(w, puff_corner({left, level}), {-reach, -reach}, style);
  send_puff(w, puff_corner({right, level}), {reach, -reach}, style);
}

}  // namespace quorbel
