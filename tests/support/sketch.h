#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>

namespace quorbel {

// A room's one panel, whose drawn rows begin at `first_row`. Air fills the rest of it.
inline std::string sketch(int first_row, std::initializer_list<std::string> rows) {
  std::size_t width = 0;
  for (const std::string& row : rows) width = std::max(width, row.size());
  std::string panel = "\npanel 0 0\n";
  for (int row = 0; row < first_row; ++row) panel.append(width, '.').append("\n");
  for (const std::string& row : rows)
    panel.append(row).append(width - row.size(), '.').append("\n");
  return panel;
}

}  // namespace quorbel
