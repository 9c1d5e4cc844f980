// How a world becomes a draw list.

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/draw_list.h"
#include "engine/world.h"

namespace quorbel {
namespace {

// A ground sprite has a frame for each set of open sides in each quarter of a two-by-two pattern.
constexpr int side_sets = 16;
constexpr int pattern_frames = side_sets * 4;
constexpr int enclosed_tiles_per_rarity = 23;

struct layer {
  int depth;
  std::variant<const backdrop*, const room_plan*, const instance*> content;
};

// The outermost tiles are drawn once more beyond the room, where a shaken view can reach.
tile drawn_cell(const tile_map& ground, int column, int row) {
  const auto inward = [](int cell, int count) {
    return cell == -1 ? 0 : (cell == count ? count - 1 : cell);
  };
  return ground.cell(inward(column, ground.columns()), inward(row, ground.rows()));
}

int ground_frame(const room_plan& room, int column, int row, int rarities) {
  const tile_map& ground = room.ground;
  const auto open = [&](int dx, int dy) {
    return drawn_cell(ground, column + dx, row + dy) == tile::empty ? 1 : 0;
  };
  const int surface = room.cover.cell(column, row - 1) == tile::solid ? 0 : open(0, -1);
  const int sides = surface + 2 * open(1, 0) + 4 * open(0, 1) + 8 * open(-1, 0);
  if (sides == 0 && rarities > 0) {
    random_stream scatter(static_cast<std::uint64_t>(row) * ground.columns() + column);
    if (scatter.one_in(enclosed_tiles_per_rarity)) {
      return pattern_frames + scatter.between(0, rarities - 1);
    }
  }
  return sides + side_sets * (column % 2 + 2 * (row % 2));
}

void paint(const world& /*w*/, const room_plan& room, canvas& c) {
  const int rarities = info_of(room.ground_sprite).frame_count() - pattern_frames;
  const auto cell_of = [](double pixel) { return round_down(pixel / tile_size); };
  // One tile beyond the view all round, for paint that overhangs.
  for (int row = cell_of(c.view().y) - 1; row <= cell_of(c.view().bottom()) + 1; ++row) {
    for (int column = cell_of(c.view().x) - 1; column <= cell_of(c.view().right()) + 1; ++column) {
      if (drawn_cell(room.ground, column, row) != tile::solid) continue;
      c.sprite(room.ground_sprite, ground_frame(room, column, row, rarities),
               point{static_cast<double>(column), static_cast<double>(row)} * tile_size);
    }
  }
}

// Where the first copy of a repeating picture lies, and how many cover the view along one axis.
struct repetition {
  double first;
  int count;
};

repetition repeat(bool repeats, double at, int size, double view_start, double view_length) {
  if (!repeats) return {at, 1};
  const double first = at + size * std::floor((view_start - at) / size);
  return {first, round_up((view_start + view_length - first) / size)};
}

void paint(const world& w, const backdrop& picture, canvas& c) {
  const sprite_info& info = info_of(picture.sprite);
  const rect& view = c.view();
  const point at{std::round(picture.position.x + picture.follow.x * view.x),
                 std::round(picture.position.y + picture.follow.y * view.y)};
  const repetition across = repeat(picture.repeats_across, at.x, info.width, view.x, view.width);
  const repetition down = repeat(picture.repeats_down, at.y, info.height, view.y, view.height);
  for (int row = 0; row < down.count; ++row) {
    for (int column = 0; column < across.count; ++column) {
      const point corner{across.first + column * info.width, down.first + row * info.height};
      c.sprite(picture.sprite, w.room_frame() * info.rate, corner + info.origin,
               {.alpha = picture.alpha});
    }
  }
}

void paint(const world& w, const instance& thing, canvas& c) { thing.draw(w, c); }

// Farthest first. At one depth: backdrops, the ground, then objects from oldest to newest.
std::vector<layer> layers_of(const world& w) {
  std::vector<layer> layers;
  for (const backdrop& picture : w.backdrops) {
    if (picture.visible) layers.push_back({picture.depth, &picture});
  }
  if (w.room().ground_sprite) layers.push_back({w.room().ground_depth, &w.room()});
  for (const instance& each : w.all<instance>()) {
    if (each.visible) layers.push_back({each.depth, &each});
  }
  std::stable_sort(layers.begin(), layers.end(),
                   [](const layer& a, const layer& b) { return a.depth > b.depth; });
  return layers;
}

// Starts the list afresh and paints the layers down to `nearest_depth` into it.
void paint_room(const world& w, const std::vector<layer>& layers, rect area, int nearest_depth,
                draw_list& list) {
  list.width = round_nearest(area.width);
  list.height = round_nearest(area.height);
  list.background = w.room().background;
  list.smoothed = false;
  list.commands.clear();
  // On whole pixels the ground stays sharp while the view glides.
  canvas c(list, {std::round(area.x), std::round(area.y), area.width, area.height});
  for (const layer& each : layers) {
    if (each.depth < nearest_depth) break;
    std::visit([&](const auto* content) { paint(w, *content, c); }, each.content);
  }
}

}  // namespace

void world::draw(draw_list& list) const {
  const std::vector<layer> layers = layers_of(*this);
  paint_room(*this, layers, view, std::numeric_limits<int>::min(), list);
  canvas overlay(list, {0, 0, view.width, view.height});
  for (const layer& each : layers) {
    if (const auto* thing = std::get_if<const instance*>(&each.content)) {
      (*thing)->draw_overlay(*this, overlay);
    }
  }
}

snapshot world::take_snapshot(rect area, int nearest_depth) const {
  auto list = std::make_shared<draw_list>();
  paint_room(*this, layers_of(*this), area, nearest_depth, *list);
  return list;
}

}  // namespace quorbel
