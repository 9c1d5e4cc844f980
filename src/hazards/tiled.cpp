/*
 * Repeats a sprite over a rectangle as a grid of tiles. `in_view` first cuts the columns and rows
 * down to those near the canvas's view, so the cost follows the view, not the area. The overload
 * for an instance passes on the area it covers.
 */
#include "hazards/tiled.h"

#include <algorithm>

#include "engine/catalogue.h"
#include "engine/instance.h"

namespace quorbel {
namespace {

struct tile_span {
  int first;
  int end;
};

// Along one axis. A tile to each side is included, since paint may overhang.
tile_span in_view(double start, double length, double tile, double view_start, double view_end) {
  // With 32-pixel tiles from 0 to 320 and a view from 100 to 200, this gives tiles 2 to 7.
  // `tolerance` keeps a length a hair over a whole number of tiles from adding another.
  return {std::max(0, round_down((view_start - start) / tile) - 1),
          std::min(round_up(length / tile - tolerance), round_up((view_end - start) / tile) + 1)};
}

}  // namespace

void draw_tiled(canvas& c, rect area, sprite_id top, sprite_id body, double frame, double alpha) {
  const double wide = info_of(body).width;
  const double high = info_of(body).height;
  const tile_span columns = in_view(area.x, area.width, wide, c.view().x, c.view().right());
  const tile_span rows = in_view(area.y, area.height, high, c.view().y, c.view().bottom());
  for (int row = rows.first; row < rows.end; ++row) {
    for (int column = columns.first; column < columns.end; ++column) {
      c.sprite(row == 0 ? top : body, frame, area.corner() + point{column * wide, row * high},
               {.alpha = alpha});
    }
  }
}

void draw_tiled(canvas& c, const instance& thing) {
  draw_tiled(c, area_of(thing), thing.sprite, thing.sprite, thing.frame, thing.alpha);
}

rect area_of(const instance& thing) { return {thing.x, thing.y, thing.width(), thing.height()}; }

rect masked_area(const instance& thing) {
  return {thing.x + thing.mask.left, thing.y + thing.mask.top,
          static_cast<double>(thing.mask.width()), static_cast<double>(thing.mask.height())};
}

}  // namespace quorbel
