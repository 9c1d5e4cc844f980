#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/tile_map.h"

// How alike two stages' ground is, whatever their theme, props, objects and marks.
//
// Each room's ground is read as every window of `window` by `window` tiles, as it is and mirrored.
// A window that shows ground and air both, and is found in few of the rooms compared, is a feature
// of the room. Two rooms are alike when most of the features of either are found in the other: a
// mirror, a reskin and a room made of another's panels share whole panels of windows, while a
// small edit loses only the windows that cover it.

namespace quorbel {

struct ground_features {
  std::string room;
  std::unordered_set<std::uint64_t> as_drawn;
  std::unordered_set<std::uint64_t> mirrored;
};

inline constexpr int likeness_window = 6;

// A room whose ground is nearly all common windows has too few features to be judged by their
// share: a copy of a room shares whole panels of windows, and a few shared by chance are no sign
// of one. The share is taken of at least this many.
inline constexpr std::size_t fewest_features_judged = 20;

ground_features features_of(const std::string& room, const tile_map& ground);

// The windows that more than `common_in` of these rooms have: floors, walls and steps that any
// stage has.
std::unordered_set<std::uint64_t> common_windows(const std::vector<ground_features>& rooms,
                                                 int common_in);
void drop_windows(ground_features& room, const std::unordered_set<std::uint64_t>& windows);

// The share of the smaller room's features (or of `fewest_features_judged`, if it has fewer) that
// the other has, drawn either way: 0 to 1.
double likeness(const ground_features& a, const ground_features& b);

}  // namespace quorbel
