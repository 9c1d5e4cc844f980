#pragma once

#include "engine/assets.h"
#include "engine/geometry.h"

namespace quorbel {

class canvas;
class instance;

// Covers an area with copies of a picture, from its top-left corner. `top` is the picture for the
// first row. Only what is in view costs time.
void draw_tiled(canvas& c, rect area, sprite_id top, sprite_id body, double frame,
                double alpha = 1);

// A stretched object, with its sprite repeated in place of being stretched.
void draw_tiled(canvas& c, const instance& thing);

// What an object covers whose position is its top-left corner.
rect area_of(const instance& thing);

// What an unscaled object's own mask covers, without rounding its position.
rect masked_area(const instance& thing);

}  // namespace quorbel
