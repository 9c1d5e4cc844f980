#pragma once

#include "engine/numbers.h"
#include "engine/world.h"

namespace quorbel {

// Whether a story actor comes down on the ground in this frame: there is ground under either
// side of its box, as far down as its fall will take it and a pixel more.
inline bool lands_this_frame(const world& w, const instance& actor) {
  const box body = actor.bounds();
  const int level = body.bottom + round_up(actor.vspeed) + 1;
  return w.solid_at(body.left, level) || w.solid_at(body.right, level);
}

}  // namespace quorbel
