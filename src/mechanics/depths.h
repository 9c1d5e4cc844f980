#pragma once

#include "frame/layers.h"

namespace quorbel {

// For what the hero hangs from, and for what he sits inside.
inline constexpr int behind_hero = layers::instances + 1;
inline constexpr int before_hero = layers::instances - 1;

}  // namespace quorbel
