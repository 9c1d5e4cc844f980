#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/geometry.h"

namespace quorbel {

struct cutout;
struct draw_list;

// A finished frame, kept. Copies share it.
using snapshot = std::shared_ptr<const draw_list>;

struct look {
  double xscale = 1;
  double yscale = 1;
  double angle = 0;
  double alpha = 1;
  colour tint = colours::white;
  shading shade = shading::normal;
};

enum class align : std::uint8_t { start, centre, end };

struct text_style {
  align across = align::start;
  align down = align::start;
  double scale = 1;
  double alpha = 1;
  colour tint = colours::white;
  shading shade = shading::normal;
};

// What objects draw on. It turns their calls into a draw list, leaving out what is not in view.
// Positions are in the room for the world's drawing, and in the view for the overlay's.
class canvas {
 public:
  canvas(draw_list& list, rect view) : list_(&list), view_(view) {}

  const rect& view() const { return view_; }

  // The sprite's origin lands on `at`. A frame past the last one wraps round.
  void sprite(sprite_id sprite, double frame, point at, const look& style = {});

  // Fills `area` with the sprite, keeping its borders `border` wide and stretching the middle.
  void panel(sprite_id sprite, double frame, rect area, int border, const look& style = {});

  // UTF-8, with '\n' between lines.
  void text(font_id font, std::string_view text, point at, const text_style& style = {});

  void rectangle(rect area, colour fill, double alpha = 1);
  void line(point from, point to, double width, colour stroke, double alpha = 1);
  void picture(const snapshot& frame, point at, double scale = 1, double alpha = 1);

  // Ripples all that is drawn so far; `phase` is in turns.
  void wave(double amplitude, double wavelength, double phase);

  // Asks for the finished frame to be filtered as it is scaled to the display.
  void smooth_frame();

  void clip(rect area);
  void unclip();

 private:
  void add(const cutout& source, point pivot, point offset, const look& style);
  rect in_view(rect area) const;

  draw_list* list_;
  rect view_;
};

}  // namespace quorbel
