#pragma once

#include "frame/rumble.h"
#include "frame/sounds.h"

// How an event in a stage reaches the player's ears, hands and eyes.

namespace quorbel {

void shake_camera(world& w, double strength);

// Rumbles on the side of the hero where the source is.
void rumble_from(world& w, const instance& source, sided_rumble pattern);

}  // namespace quorbel
