/*
 * Packs each window of a room's ground into one number and judges two rooms by the numbers they
 * share. The sets from features_of go through common_windows across many rooms, then drop_windows
 * strips the widespread ones from each room before likeness compares them in pairs. Without the
 * stripping, plain floors and walls would count as shared shape.
 */
#include "content/ground_likeness.h"

#include <algorithm>
#include <unordered_map>

namespace quorbel {
namespace {

bool solid(const tile_map& ground, int column, int row) {
  return ground.cell(column, row) != tile::empty;
}

// The window whose top-left cell is given, read left to right or right to left.
std::uint64_t window_at(const tile_map& ground, int column, int row, bool mirrored) {
  // One bit for each cell, the first read ending highest: 6 by 6 cells take 36 of the 64 bits, and
  // a side above 8 would not fit.
  std::uint64_t bits = 0;
  int ground_cells = 0;
  for (int y = 0; y < likeness_window; ++y) {
    for (int x = 0; x < likeness_window; ++x) {
      const bool filled = solid(ground, column + (mirrored ? likeness_window - 1 - x : x), row + y);
      bits = bits << 1U | (filled ? 1U : 0U);
      ground_cells += filled ? 1 : 0;
    }
  }
  constexpr int cells = likeness_window * likeness_window;
  // Zero marks a window of nothing but air or nothing but ground. A mixed one has a bit set, so it
  // is never mistaken for that.
  return ground_cells == 0 || ground_cells == cells ? 0 : bits;
}

}  // namespace

ground_features features_of(const std::string& room, const tile_map& ground) {
  ground_features found{.room = room};
  for (int row = 0; row + likeness_window <= ground.rows(); ++row) {
    for (int column = 0; column + likeness_window <= ground.columns(); ++column) {
      if (const std::uint64_t window = window_at(ground, column, row, false)) {
        found.as_drawn.insert(window);
        found.mirrored.insert(window_at(ground, column, row, true));
      }
    }
  }
  return found;
}

std::unordered_set<std::uint64_t> common_windows(const std::vector<ground_features>& rooms,
                                                 int common_in) {
  std::unordered_map<std::uint64_t, int> rooms_with;
  for (const ground_features& room : rooms) {
    // Merged into one set, a window that a room has both ways counts once for that room.
    std::unordered_set<std::uint64_t> either = room.as_drawn;
    either.insert(room.mirrored.begin(), room.mirrored.end());
    for (const std::uint64_t window : either) ++rooms_with[window];
  }
  std::unordered_set<std::uint64_t> common;
  for (const auto& [window, rooms_having] : rooms_with) {
    if (rooms_having > common_in) common.insert(window);
  }
  return common;
}

void drop_windows(ground_features& room, const std::unordered_set<std::uint64_t>& windows) {
  const auto listed = [&](std::uint64_t window) { return windows.contains(window); };
  std::erase_if(room.as_drawn, listed);
  std::erase_if(room.mirrored, listed);
}

double likeness(const ground_features& a, const ground_features& b) {
  const auto shared = [](const std::unordered_set<std::uint64_t>& mine,
                         const std::unordered_set<std::uint64_t>& theirs) {
    return std::ranges::count_if(mine,
                                 [&](std::uint64_t window) { return theirs.contains(window); });
  };
  const std::size_t fewer =
      std::max(std::min(a.as_drawn.size(), b.as_drawn.size()), fewest_features_judged);
  // Flipping b alone is enough, as a flipped against b as drawn would share the same number.
  const auto most_shared = std::max(shared(a.as_drawn, b.as_drawn), shared(a.as_drawn, b.mirrored));
  return std::min(1.0, static_cast<double>(most_shared) / static_cast<double>(fewer));
}

}  // namespace quorbel
