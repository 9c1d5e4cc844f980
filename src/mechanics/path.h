#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace quorbel {

struct path_step {
  point heading;  // along an axis for a move, nowhere for a pause
  int count = 0;  // tiles, or the time that as many tiles would take
  bool thud = false;

  bool moves() const { return heading != point{}; }
};

// The steps of a `path_string`. Copies share them.
class path {
 public:
  path() = default;

  // Steps between bars, each a letter (U D L R to move, P to pause, T to pause with a thud) and a
  // count of up to `digits` digits: "R4|T0|L4|P0". "empty" is no path. Refuses anything else.
  static path parse(std::string_view text, int digits);

  bool empty() const { return !steps_; }
  int size() const { return empty() ? 0 : static_cast<int>(steps_->size()); }
  const path_step& operator[](int index) const { return steps_->at(index); }

 private:
  std::shared_ptr<const std::vector<path_step>> steps_;
};

}  // namespace quorbel
