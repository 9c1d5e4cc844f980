#pragma once

#include "stage/puff.h"

namespace quorbel {

// Three puffs thrown up from the bottom edge of something heavy that has just come down: from its
// left corner straight up, from its middle up and to the left, from its right corner up and to the
// right.
void landing_puffs(world& w, const instance& thing, const puff_style& style = {});

}  // namespace quorbel
