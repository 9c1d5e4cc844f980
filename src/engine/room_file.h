#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/room.h"
#include "engine/statement.h"

// Rooms as text. docs/making-a-stage.md describes the form.

namespace quorbel {

struct named_depth {
  std::string_view name;
  int depth;
};

// What a game adds to the form.
struct room_dialect {
  std::vector<named_depth> layers;
  int object_depth = 0;
  int ground_depth = 0;
  int backdrop_depth = 0;                  // of the farthest; each further one is a step nearer
  std::vector<statement> common_marks;     // a room's own marks replace these
  std::vector<std::string_view> keywords;  // lines that the game reads itself
};

struct room_file {
  room_plan plan;
  std::vector<statement> dialect_lines;
};

// Throws content_error with the file, the line and the reason.
room_file read_room_file(std::string_view text, const std::string& file,
                         const room_dialect& dialect);

// A file of nothing but `mark` lines, for a dialect's common_marks. Throws likewise.
std::vector<statement> read_marks(const std::string& file, const room_dialect& dialect);

// The lines `place TYPE X Y ...` and `layer NAME SPRITE REPEAT ...` on their own, for a game that
// furnishes rooms itself. They throw the reason alone.
std::shared_ptr<const instance> read_placement(const statement& line, const room_dialect& dialect);
void add_backdrop(room_plan& plan, const statement& line, const room_dialect& dialect);

}  // namespace quorbel
