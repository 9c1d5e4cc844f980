/*
 * Estimates how hard it is to reach a target from a point in the room, as a distance in pixels
 * weighted by what lies between. The constructor gives each cell a toll and runs Dijkstra's
 * algorithm outwards from the target's cell; from then only reads the finished tables. Ground and
 * liquids are read once, so later changes to the world do not show.
 */
#include "solver/distance_field.h"

#include <algorithm>
#include <limits>
#include <queue>

#include "engine/world.h"
#include "stage/families.h"

namespace quorbel::solver {
namespace {

constexpr double ground_toll = 40;  // dear, but tubes do lead through it
constexpr double deadly_toll = 6;
constexpr double falling_ease = 0.5;

point centre_of(int column, int row) { return point{column + 0.5, row + 0.5} * tile_size; }

// Downward travel counts half, so the order of the points matters: 3 across and 8 down costs 5,
// but 3 across and 8 up about 8.5.
double effort(point from, point to) {
  const point way = to - from;
  return length_of({way.x, way.y > 0 ? way.y * falling_ease : way.y});
}

// Visits the cell itself too, and leaves out neighbours beyond the edges.
template <class Visit>
void each_neighbour(int column, int row, int columns, int rows, Visit visit) {
  for (int y = std::max(row - 1, 0); y <= std::min(row + 1, rows - 1); ++y) {
    for (int x = std::max(column - 1, 0); x <= std::min(column + 1, columns - 1); ++x) visit(x, y);
  }
}

// A position outside the room counts as the nearest edge cell, which keeps indices in range; cells
// must be at least 1.
int cell_of(double pixel, int cells) {
  return std::clamp(round_down(pixel / tile_size), 0, cells - 1);
}

// Stored row by row, as the index row * columns + column expects. Solid ground in a pool keeps the
// higher toll of 40.
std::vector<double> tolls_of(const world& w) {
  const tile_map& ground = w.room().ground;
  std::vector<double> tolls;
  for (int row = 0; row < ground.rows(); ++row) {
    for (int column = 0; column < ground.columns(); ++column) {
      double toll = ground.cell(column, row) == tile::solid ? ground_toll : 1;
      for (const liquids& pool : w.all<liquids>()) {
        if (pool.bounds().contains(centre_of(column, row))) toll = std::max(toll, deadly_toll);
      }
      tolls.push_back(toll);
    }
  }
  return tolls;
}

}  // namespace

distance_field::distance_field(const world& w, point target)
    : columns_(w.room().ground.columns()),
      rows_(w.room().ground.rows()),
      toll_(tolls_of(w)),
      distance_(toll_.size(), std::numeric_limits<double>::max()) {
  using entry = std::pair<double, int>;
  std::priority_queue<entry, std::vector<entry>, std::greater<>> open;
  const int goal = cell_of(target.y, rows_) * columns_ + cell_of(target.x, columns_);
  open.emplace(distance_.at(goal) = 0, goal);
  while (!open.empty()) {
    const entry nearest = open.top();
    open.pop();
    // A cell is queued again whenever a shorter way is found, so outdated entries are dropped
    // here.
    if (nearest.first > distance_[nearest.second]) continue;
    const int column = nearest.second % columns_;
    const int row = nearest.second / columns_;
    each_neighbour(column, row, columns_, rows_, [&](int x, int y) {
      // A diagonal pays for the corners that it cuts.
      const double toll = std::max(
          {toll_[y * columns_ + x], toll_[y * columns_ + column], toll_[row * columns_ + x]});
      // The search spreads from the target but travel goes towards it, hence the neighbour as the
      // starting point. A straight step pays the dearer toll of its two cells.
      const double total = nearest.first + toll * effort(centre_of(x, y), centre_of(column, row));
      double& known = distance_[y * columns_ + x];
      if (total < known) open.emplace(known = total, y * columns_ + x);
    });
  }
}

double distance_field::from(point at) const {
  const int column = cell_of(at.x, columns_);
  const int row = cell_of(at.y, rows_);
  double best = std::numeric_limits<double>::max();
  each_neighbour(column, row, columns_, rows_, [&](int x, int y) {
    const int cell = y * columns_ + x;
    best = std::min(best, distance_[cell] + toll_[cell] * effort(at, centre_of(x, y)));
  });
  return best;
}

}  // namespace quorbel::solver
