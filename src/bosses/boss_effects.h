#pragma once

#include "stage/puff.h"

namespace quorbel {

// Three puffs thrown up from the bottom edge of something heavy that has just come down: from its
// left corner straight up, from its middle up and to the left, from its right corner up and to the
// right.
void landing_puffs(world& w, const instance& thing, const puff_style& style = {});

// The same for a boss that comes down hard: from its left corner up and to the left, from its
// middle straight up, from its right corner up and to the right. It measures across from its x.
void thrown_wide_puffs(world& w, const instance& thing);

}  // namespace quorbel
