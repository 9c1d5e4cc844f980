#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorbel {

// A block of a room's characters, with its place among the others.
struct panel {
  int line = 0;  // of its heading; its rows follow
  int column = 0;
  int row = 0;
  bool solid = false;  // ground all through, and so without rows
  std::vector<std::string_view> rows;
};

// A room's panels put together. Where there is no panel there is air.
class panel_grid {
 public:
  static constexpr char air = '.';
  static constexpr char ground = '#';

  struct cell {
    char mark = air;
    int line = 0;
  };

  // Throws content_error unless the panels of a column are equally wide and those of a row
  // equally high.
  panel_grid(const std::vector<panel>& panels, const std::string& file);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  cell at(int column, int row) const;

 private:
  int columns_ = 0;
  int rows_ = 0;
  std::vector<cell> cells_;
};

}  // namespace quorbel
