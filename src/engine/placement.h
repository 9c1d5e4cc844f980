#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/instance.h"
#include "engine/room_file.h"

namespace quorbel {

// An object as a line of a room file describes it, before it has a position.
struct blueprint {
  std::shared_ptr<const instance> model;
  point nudge;          // dx and dy
  bool solid = false;   // its cell is ground as well
  bool covers = false;  // it hides the surface of the ground below

  std::unique_ptr<instance> at(point position) const;

  // Sitting in a cell as its type says; a run reaches over `length` cells.
  std::unique_ptr<instance> in_cell(int column, int row, int length) const;
};

// Applies the type's own settings and those that every type takes: dx, dy, wide and high (in
// tiles), angle, sprite, layer, depth, solid and covers.
blueprint read_blueprint(const std::string& type_name, const std::vector<named_literal>& settings,
                         const room_dialect& dialect);

// A depth, given by a layer's name or as a number.
int read_depth(const literal& value, const room_dialect& dialect);

}  // namespace quorbel
