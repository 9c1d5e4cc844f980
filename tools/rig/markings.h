#pragma once

#include <span>
#include <string_view>

#include "engine/canvas.h"

// What the rig draws over the game's pictures. It needs no content, so it works on any.

namespace quorbel::rig {

inline constexpr int label_height = 10;

// In small capitals, from its top-left corner. It knows letters, digits and "_-,.".
void label(canvas& c, std::string_view text, point at, colour ink);
int label_width(std::string_view text);

void outline(canvas& c, rect area, colour ink, double alpha = 1);
void dot(canvas& c, point at, double size, colour ink);

// A line through the points, edged in black so that it shows on any background.
void track(canvas& c, std::span<const point> points, colour ink);

}  // namespace quorbel::rig
