#pragma once

#include "engine/geometry.h"

// The show for a stage's first star, which has been counted already.

namespace quorbel {

class world;

// Slides the count into the view's top-left corner, still without the new star.
void add_star_banner(world& w, int depth);

// Flies the star to that count, which then takes it in.
void send_travel_star(world& w, point from);

}  // namespace quorbel
