/*
 * Appends drawing commands to a draw list in the order of the calls, with positions shifted so
 * that the view's corner is the zero point. Sprites, panel pieces and glyphs all end in add, which
 * drops cutouts that are empty, invisible or out of view. Rectangles, lines and snapshots are not
 * tested against the view. Waves and clips are entries in the same list, so their place among the
 * other calls matters.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/draw_list.h"
#include "engine/numbers.h"
#include "engine/text.h"

namespace quorbel {
namespace {

// The second remainder brings negative frames into range: with 4 frames, -1 gives -1 % 4 + 4 = 3.
// The count must not be 0, which add_to_catalogue ensures by refusing a sprite without frames.
const cutout& frame_of(const sprite_info& sprite, double frame) {
  const int count = sprite.frame_count();
  return sprite.frames[(round_down(frame + tolerance) % count + count) % count];
}

point corner_of(const cutout& source) {
  return {static_cast<double>(source.dx), static_cast<double>(source.dy)};
}

// Half the length is rounded down so that a whole start stays whole: centring a length of 15 moves
// it back by 7.
double aligned(double start, double length, align how) {
  if (how == align::centre) return start - std::floor(length / 2);
  return how == align::end ? start - length : start;
}

// The picture is already relative to the view's corner, so only the view's width and height count.
// Touching an edge from outside is a miss.
bool misses_view(const draw_cutout& picture, const rect& view) {
  point from{picture.offset.x * picture.xscale, picture.offset.y * picture.yscale};
  point to =
      from + point{picture.source.width * picture.xscale, picture.source.height * picture.yscale};
  if (picture.angle != 0) {
    // The farthest corner's distance from the pivot bounds the picture at any angle. Corners (-3,
    // 0) and (1, 4) give a reach of 5, so a square from -5 to 5 is tested: it may keep a picture
    // that is just out of view, but drops none that shows.
    const double reach = length_of(
        {std::max(std::abs(from.x), std::abs(to.x)), std::max(std::abs(from.y), std::abs(to.y))});
    from = {-reach, -reach};
    to = {reach, reach};
  }
  from = from + picture.pivot;
  to = to + picture.pivot;
  // A negative scale puts `to` before `from`, hence the min and max on both axes.
  return std::max(from.x, to.x) <= 0 || std::min(from.x, to.x) >= view.width ||
         std::max(from.y, to.y) <= 0 || std::min(from.y, to.y) >= view.height;
}

// One of a panel's three bands along an axis: which paint it takes, and where that goes.
struct band {
  int source_start;
  int source_length;
  double start;
  double scale;
};

// Source starts count from the trimmed paint, not from the sprite's edge. Size 16, border 4 and
// paint from 1 to 15, laid over 40 pixels from 100, give 3 pixels at 101, 8 at 104 stretched by 4,
// and 3 at 136. The size must exceed twice the border, because the middle is a divisor, and the
// paint must cover the whole middle.
std::array<band, 3> panel_bands(int size, int border, int paint_start, int paint_length,
                                double start, double length) {
  const int paint_end = paint_start + paint_length;
  const int middle = size - 2 * border;
  return {
      band{0, border - paint_start, start + paint_start, 1},
      band{border - paint_start, middle, start + border, (length - 2 * border) / middle},
      band{size - border - paint_start, paint_end - (size - border), start + length - border, 1}};
}

}  // namespace

void canvas::sprite(sprite_id sprite, double frame, point at, const look& style) {
  const sprite_info& info = info_of(sprite);
  const cutout& source = frame_of(info, frame);
  // With `at` as the pivot and the origin taken off the offset, scaling and turning both leave the
  // origin in place.
  add(source, at, corner_of(source) - info.origin, style);
}

void canvas::panel(sprite_id sprite, double frame, rect area, int border, const look& style) {
  const sprite_info& info = info_of(sprite);
  const cutout& whole = frame_of(info, frame);
  const auto rows = panel_bands(info.height, border, whole.dy, whole.height, area.y, area.height);
  const auto columns = panel_bands(info.width, border, whole.dx, whole.width, area.x, area.width);
  for (const band& row : rows) {
    for (const band& column : columns) {
      cutout piece = whole;
      piece.x = static_cast<std::int16_t>(whole.x + column.source_start);
      piece.y = static_cast<std::int16_t>(whole.y + row.source_start);
      piece.width = static_cast<std::int16_t>(column.source_length);
      piece.height = static_cast<std::int16_t>(row.source_length);
      // The offset is empty because each band's start already includes the trim. Only alpha, tint
      // and shade come from the style: the bands set the scale and a panel does not turn. A band
      // with no paint has no size, and add drops it.
      add(piece, {column.start, row.start}, {},
          {column.scale, row.scale, 0, style.alpha, style.tint, style.shade});
    }
  }
}

void canvas::text(font_id font, std::string_view text, point at, const text_style& style) {
  const font_info& info = info_of(font);
  const look letters{style.scale, style.scale, 0, style.alpha, style.tint, style.shade};
  // The height of the whole text is aligned once, while each line is aligned across by its own
  // width.
  point pen{0, aligned(at.y, text_height(font, text) * style.scale, style.down)};
  for (std::string_view line : split(text, '\n')) {
    pen.x = aligned(at.x, text_width(font, line) * style.scale, style.across);
    while (!line.empty()) {
      const glyph_info* glyph = info.find(take_character(line));
      // A character that the font lacks takes no room: the pen stays where it is.
      if (glyph == nullptr) continue;
      add(glyph->picture, pen, corner_of(glyph->picture), letters);
      pen.x += (glyph->advance + info.spacing) * style.scale;
    }
    pen.y += info.line_height * style.scale;
  }
}

void canvas::rectangle(rect area, colour fill, double alpha) {
  if (alpha <= 0 || area.width <= 0 || area.height <= 0) return;
  list_->commands.emplace_back(draw_rectangle{in_view(area), fill, std::min(alpha, 1.0)});
}

void canvas::line(point from, point to, double width, colour stroke, double alpha) {
  list_->commands.emplace_back(
      draw_line{from - view_.corner(), to - view_.corner(), width, stroke, alpha});
}

void canvas::picture(const snapshot& frame, point at, double scale, double alpha) {
  // A null snapshot draws nothing, so a caller may pass one that was never taken.
  if (!frame || alpha <= 0) return;
  const rect area{at.x, at.y, frame->width * scale, frame->height * scale};
  list_->commands.emplace_back(draw_snapshot{frame, in_view(area), alpha});
}

void canvas::wave(double amplitude, double wavelength, double phase) {
  list_->commands.emplace_back(draw_wave{amplitude, wavelength, phase});
}

void canvas::smooth_frame() { list_->smoothed = true; }

void canvas::clip(rect area) { list_->commands.emplace_back(draw_clip{in_view(area)}); }

void canvas::unclip() { list_->commands.emplace_back(draw_clip{}); }

void canvas::add(const cutout& source, point pivot, point offset, const look& style) {
  // These checks come first because the view test looks at neither alpha nor an empty source.
  if (source.width <= 0 || source.height <= 0) return;
  if (style.alpha <= 0 || style.xscale == 0 || style.yscale == 0) return;
  const draw_cutout picture{
      source,      pivot - view_.corner(),     offset,     style.xscale, style.yscale,
      style.angle, std::min(style.alpha, 1.0), style.tint, style.shade};
  if (!misses_view(picture, view_)) list_->commands.emplace_back(picture);
}

rect canvas::in_view(rect area) const {
  return {area.x - view_.x, area.y - view_.y, area.width, area.height};
}

}  // namespace quorbel
