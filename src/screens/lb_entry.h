#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "platform/board_row.h"

namespace quorbel {

enum class board_column : std::uint8_t { yours, best };

// A stranger's name, made safe to draw and cut to `width`.
std::string displayable_name(std::string_view name, double width);

// A row of the leaderboard overlay: an icon, a name, a rank and a time, over a line.
struct lb_entry : object<lb_entry> {
  void create(world& w) override;
  void draw(const world& w, canvas& c) const override;

  board_row row;
  board_column column = board_column::yours;
  bool player = false;
};

}  // namespace quorbel
