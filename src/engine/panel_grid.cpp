/*
 * Joins panels, each placed by column and row, into one array of tile characters. The panels are
 * gone through twice, because a panel's place depends on the sizes of all columns and rows before
 * it, which may be given later in the list. Each filled cell keeps the line it came from, for
 * error messages.
 */
#include "engine/panel_grid.h"

#include <numeric>

#include <fmt/core.h>

#include "engine/content_error.h"

namespace quorbel {
namespace {

// The widths of the grid's columns or the heights of its rows, in tiles.
class measures {
 public:
  measures(const std::string& file, std::string_view extent) : file_(file), extent_(extent) {}

  void include(int index) {
    if (index >= static_cast<int>(sizes_.size())) sizes_.resize(index + 1);
  }

  void agree(int index, std::size_t size, int line) {
    // Zero stands for a size that no panel has given yet.
    int& known = sizes_.at(index);
    if (known != 0 && known != static_cast<int>(size)) {
      throw content_error(file_, line,
                          fmt::format("{} tiles {}, where {} are expected", size, extent_, known));
    }
    known = static_cast<int>(size);
  }

  // start() adds up all earlier sizes, so a gap matters too: a panel in column 2 is refused if
  // nothing gives the width of column 1.
  void require_up_to(int index, int line) const {
    for (int i = 0; i <= index; ++i) {
      if (sizes_.at(i) != 0) continue;
      throw content_error(file_, line, fmt::format("no panel says how {} {} is", extent_, i));
    }
  }

  int size(int index) const { return sizes_.at(index); }
  // Widths of 10, 20 and 5 make column 2 start at 30.
  int start(int index) const { return std::accumulate(sizes_.begin(), sizes_.begin() + index, 0); }
  int total() const { return start(static_cast<int>(sizes_.size())); }

 private:
  const std::string& file_;
  std::string_view extent_;
  std::vector<int> sizes_;
};

}  // namespace

panel_grid::panel_grid(const std::vector<panel>& panels, const std::string& file) {
  measures widths(file, "wide");
  measures heights(file, "high");
  for (const panel& each : panels) {
    widths.include(each.column);
    heights.include(each.row);
    // A solid panel takes its size from others in its column and row.
    if (each.solid) continue;
    if (each.rows.empty()) throw content_error(file, each.line, "the panel has no rows");
    heights.agree(each.row, each.rows.size(), each.line);
    int line = each.line;
    for (const std::string_view text : each.rows) widths.agree(each.column, text.size(), ++line);
  }

  columns_ = widths.total();
  rows_ = heights.total();
  cells_.resize(static_cast<std::size_t>(columns_) * rows_);
  for (const panel& each : panels) {
    widths.require_up_to(each.column, each.line);
    heights.require_up_to(each.row, each.line);
    const int corner = heights.start(each.row) * columns_ + widths.start(each.column);
    if (cells_[corner].line != 0) throw content_error(file, each.line, "the place has a panel");
    for (int y = 0; y < heights.size(each.row); ++y) {
      for (int x = 0; x < widths.size(each.column); ++x) {
        cells_[corner + y * columns_ + x] =
            each.solid ? cell{ground, each.line} : cell{each.rows[y][x], each.line + 1 + y};
      }
    }
  }
}

panel_grid::cell panel_grid::at(int column, int row) const {
  // Callers may look past the edges and find air there.
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return {};
  return cells_[row * columns_ + column];
}

}  // namespace quorbel
