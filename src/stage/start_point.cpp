/*
 * Puts the hero into a room that begins, buried at a marker or standing above it, depending on his
 * costume. spawn_hero() chooses the kind of marker, and spawn_at_each() makes a hero at each one
 * of that kind.
 */
#include "stage/start_point.h"

#include <algorithm>
#include <array>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "stage/checkpoint.h"

namespace quorbel {
namespace {

// Where a buried hero lies, from the bottom-left pixel of his marker.
constexpr point from_start{16, -28};
constexpr point from_checkpoint{46, 4};

constexpr std::array above_ground{"zorvan", "flimbo", "peanut", "grumblebunjr", "pposs"};
constexpr double above_ground_rise = 21;

template <class Marker>
void spawn_at_each(world& w, point offset) {
  // Y grows downward, so this lifts him: from_start's -28 becomes -49.
  if (starts_above_ground(globals(w).character)) offset.y -= above_ground_rise;
  for (const Marker& marker : w.all<Marker>()) {
    const point foot{marker.x, static_cast<double>(marker.bounds().bottom)};
    w.create("pibbet", foot + offset, layers::instances);
  }
}

}  // namespace

void start_point::describe(kind<start_point>& k) { k.area(tile_size, tile_size); }

bool starts_above_ground(std::string_view costume) {
  return std::ranges::count(above_ground, costume) != 0;
}

void spawn_hero(world& w) {
  if (globals(w).checkpoint_passed && w.exists<checkpoint>()) {
    spawn_at_each<checkpoint>(w, from_checkpoint);
  } else {
    // A start from a checkpoint leaves this number as it was.
    globals(w).camera_boundary_number = 1;
    spawn_at_each<start_point>(w, from_start);
  }
  // The markers go only now, since the loop above reads them.
  w.remove_all<start_point>();
}

QUORBEL_OBJECT(start_point);

}  // namespace quorbel
