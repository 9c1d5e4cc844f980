#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/catalogue.h"
#include "engine/colour.h"
#include "engine/geometry.h"

// A frame as a renderer receives it: commands in painting order, in pixels of the view.

namespace quorbel {

struct draw_list;

// A cutout, scaled and then turned about `pivot`. At scale 1 its corner lies at pivot + offset.
// A negative scale flips it.
struct draw_cutout {
  cutout source;
  point pivot;
  point offset;
  double xscale = 1;
  double yscale = 1;
  double angle = 0;
  double alpha = 1;
  colour tint;
  shading shade = shading::normal;
};

struct draw_rectangle {
  rect area;
  colour fill;
  double alpha = 1;
};

struct draw_line {
  point from;
  point to;
  double width = 1;
  colour stroke;
  double alpha = 1;
};

// Another frame, stretched over `area`. It never changes, so a renderer may keep its pixels.
struct draw_snapshot {
  std::shared_ptr<const draw_list> frame;
  rect area;
  double alpha = 1;
};

// Keeps what follows inside `area`; an empty area lifts the limit.
struct draw_clip {
  rect area;
};

// Redraws the frame so far in strips: the one at y moves across by
// amplitude * sin(2 pi * (y / wavelength + phase)).
struct draw_wave {
  double amplitude = 0;
  double wavelength = 1;
  double phase = 0;
};

using draw_command =
    std::variant<draw_cutout, draw_rectangle, draw_line, draw_snapshot, draw_clip, draw_wave>;

struct draw_list {
  int width = 0;
  int height = 0;
  colour background = colours::black;
  bool smoothed = false;  // a display that can choose should filter this frame when it scales it
  std::vector<draw_command> commands;
};

}  // namespace quorbel
