#pragma once

#include "frame/globals.h"
#include "stage/puff.h"

// Small things that several of the hero's concerns share.

namespace quorbel {

inline constexpr puff_style dirt_puffs{"spr_puff_dirt"_sprite};

inline bool in_tutorial(const world& w) { return w.room().name == "Tutorial"; }

inline bool has_light_gravity(const world& w) {
  const theme type = globals(w).stage_type;
  return type == theme::sea || type == theme::space;
}

// Three puffs where his feet pushed off: one stays and two drift apart.
inline void kick_up_puffs(world& w, point centre, const puff_style& style) {
  const point corner = centre - point{puff::half_size, puff::half_size};
  for (const double drift : {0, -16, 16}) send_puff(w, corner, {drift, 0}, style);
}

}  // namespace quorbel
