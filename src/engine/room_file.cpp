/*
 * Reads a room's text into a plan in two stages. The lines are read first, which collects panels
 * and marks and adds `place` objects and backdrops straight to the plan. After the last line the
 * panels are joined into a grid and its marked cells become objects, so a mark may be explained
 * below the panel that uses it. The functions at the end handle single lines and files of marks
 * with the same helpers.
 */
#include "engine/room_file.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/catalogue.h"
#include "engine/files.h"
#include "engine/object_type.h"
#include "engine/panel_grid.h"
#include "engine/placement.h"
#include "engine/text.h"

namespace quorbel {
namespace {

constexpr int most_panels = 63;
constexpr int most_pixels = 100000;
constexpr int most_tiles = most_pixels / tile_size;

std::string_view without_trailing_blanks(std::string_view line) {
  // For a line of nothing but blanks the search gives npos, and adding 1 wraps it to 0, so the
  // result is empty and ends a panel. Dropping "\r" keeps it from counting as a tile.
  return line.substr(0, line.find_last_not_of(" \t\r") + 1);
}

colour read_colour(const std::string& hex) {
  std::uint32_t value = 0;
  const char* last = hex.data() + hex.size();
  // from_chars stops at the first character that is no hex digit, so "12g456" ends early and is
  // refused, and so is "0x1234".
  if (hex.size() != 6 || std::from_chars(hex.data(), last, value, 16).ptr != last) {
    refuse(hex + " is not a colour of the form rrggbb");
  }
  return rgb(value);
}

blueprint read_mark(const statement& line, const room_dialect& dialect) {
  if (line.keyword != "mark") refuse("unknown keyword " + line.keyword);
  line.expect_words(2, 2, "CHARACTER TYPE setting=value...");
  const std::string& mark = line.words[0].text;
  // lay_out handles air and ground before it looks at any mark, so a meaning given to them would
  // never be used.
  if (mark.size() != 1 || mark[0] == panel_grid::air || mark[0] == panel_grid::ground) {
    refuse("a mark is one character, and neither . nor #");
  }
  return read_blueprint(line.words[1].text, line.settings, dialect);
}

// Reads one room and is then spent. It keeps references to the file name and the dialect, which
// must outlive it.
class room_reader {
 public:
  room_reader(const std::string& file, const room_dialect& dialect)
      : file_(file), dialect_(dialect) {
    room_.plan.name = room_.plan.own_name = file_stem(file);
    room_.plan.file = file;
    room_.plan.ground_depth = dialect.ground_depth;
  }

  // Only for a temporary, because it moves the finished room out. The panels' rows are views, so
  // the text has to stay in place until the grid is built.
  room_file read(std::string_view text) && {
    int number = 0;
    for (const std::string_view line : split(text, '\n')) {
      ++number;
      at_line(file_, number, [&] { read_line(without_trailing_blanks(line), number); });
    }
    lay_out(panel_grid(panels_, file_));
    if (room_.plan.width == 0) throw content_error(file_, 1, "the room has no panel and no size");
    return std::move(room_);
  }

 private:
  // A panel's rows run to the next blank line.
  void read_line(std::string_view text, int number) {
    if (text.empty()) in_panel_ = false;
    // Inside a panel every line is tiles, even one that reads like a statement, until a blank line
    // comes.
    if (in_panel_) {
      expect_no_control_character(text);
      panels_.back().rows.push_back(text);
    } else if (const statement line = parse_statement(text, number); !line.keyword.empty()) {
      read_statement(line);
    }
  }

  void read_statement(const statement& line) {
    // These keywords are looked up after `mark`, `place` and `layer` but before the plain ones, so
    // a game can take over `size` but not `mark`.
    const auto& known = dialect_.keywords;
    if (line.keyword == "mark") {
      add_mark(line);
    } else if (line.keyword == "place") {
      room_.plan.placed.push_back(read_placement(line, dialect_));
    } else if (line.keyword == "layer") {
      add_backdrop(room_.plan, line, dialect_);
    } else if (std::find(known.begin(), known.end(), line.keyword) != known.end()) {
      room_.dialect_lines.push_back(line);
    } else {
      read_plain_statement(line);
      if (!line.settings.empty()) refuse(line.keyword + " takes no settings");
    }
  }

  void read_plain_statement(const statement& line) {
    room_plan& plan = room_.plan;
    const auto& words = line.words;
    if (line.keyword == "panel") {
      line.expect_words(2, 3, "COLUMN ROW [solid]");
      // Two words open a panel whose rows follow. With `solid` there are none, and the next line
      // is a statement again.
      in_panel_ = words.size() == 2;
      if (!in_panel_ && words[2].text != "solid") refuse("expected: panel COLUMN ROW [solid]");
      panels_.push_back({line.line,
                         words[0].whole_number(0, most_panels),
                         words[1].whole_number(0, most_panels),
                         !in_panel_,
                         {}});
    } else if (line.keyword == "size") {
      line.expect_words(2, 2, "WIDTH HEIGHT");
      plan.width = words[0].whole_number(1, most_pixels);
      plan.height = words[1].whole_number(1, most_pixels);
    } else if (line.keyword == "colour") {
      line.expect_words(1, 1, "RRGGBB");
      plan.background = read_colour(words[0].text);
    } else if (line.keyword == "ground") {
      line.expect_words(1, 1, "SPRITE");
      plan.ground_sprite = sprite_named(words[0].text);
    } else if (line.keyword == "waypoint") {
      line.expect_words(2, 2, "COLUMN ROW");
      const point cell{words[0].number(-most_tiles, most_tiles),
                       words[1].number(-most_tiles, most_tiles)};
      // Half a tile more leads to the middle of the cell: column 3, row 1 becomes 3.5 and 1.5
      // tiles, in pixels. Negative cells are allowed, so a route may pass outside the room.
      plan.waypoints.push_back((cell + point{0.5, 0.5}) * tile_size);
    } else {
      refuse("unknown keyword " + line.keyword);
    }
  }

  void add_mark(const statement& line) {
    const blueprint meaning = read_mark(line, dialect_);
    // Added, not replaced: two `mark` lines for one character put two objects in each of its
    // cells, in the order of the lines.
    legend_[line.words[0].text[0]].push_back(meaning);
  }

  // Common marks are read when a cell first needs them, and only if the room has no line for that
  // character. One line of the room's own therefore replaces all the common ones for it. This
  // relies on the whole file having been read, which holds because lay_out comes last.
  const std::vector<blueprint>& meaning_of(char mark) {
    if (!legend_.contains(mark)) {
      for (const statement& common : dialect_.common_marks) {
        if (common.words.at(0).text == std::string(1, mark)) add_mark(common);
      }
    }
    if (!legend_.contains(mark)) refuse(std::string("no mark says what ") + mark + " is");
    return legend_[mark];
  }

  // Marked objects are made after the `place` lines, column by column from the left.
  void lay_out(const panel_grid& grid) {
    room_plan& plan = room_.plan;
    plan.ground = plan.cover = tile_map(grid.columns(), grid.rows());
    // A `size` line gives at least 1, so 0 means there was none. Without panels it stays 0, and
    // read() refuses the room.
    if (plan.width == 0) {
      plan.width = grid.columns() * tile_size;
      plan.height = grid.rows() * tile_size;
    }
    for (int column = 0; column < grid.columns(); ++column) {
      for (int row = 0; row < grid.rows(); ++row) {
        const panel_grid::cell cell = grid.at(column, row);
        if (cell.mark == panel_grid::ground) {
          plan.ground.fill(column, row);
        } else if (cell.mark != panel_grid::air) {
          // The cell's own line is passed on, so an error points at the row of tiles where the
          // mark stands.
          at_line(file_, cell.line, [&] { place_mark(grid, column, row); });
        }
      }
    }
  }

  void place_mark(const panel_grid& grid, int column, int row) {
    const char mark = grid.at(column, row).mark;
    for (const blueprint& each : meaning_of(mark)) {
      // Filled before the check for runs, because each cell of a solid run is ground although only
      // the first makes an object.
      if (each.solid) room_.plan.ground.fill(column, row);
      if (each.covers) room_.plan.cover.fill(column, row);
      int length = 1;
      if (each.model->type().sits == anchor::run) {
        // In "..===.." the first = makes one object of length 3 and the other two are skipped.
        // Beyond the grid there is air, which ends a run at either edge.
        if (grid.at(column - 1, row).mark == mark) continue;
        while (grid.at(column + length, row).mark == mark) ++length;
      }
      room_.plan.placed.push_back(each.in_cell(column, row, length));
    }
  }

  const std::string& file_;
  const room_dialect& dialect_;
  room_file room_;
  std::vector<panel> panels_;
  bool in_panel_ = false;
  std::map<char, std::vector<blueprint>> legend_;
};

}  // namespace

room_file read_room_file(std::string_view text, const std::string& file,
                         const room_dialect& dialect) {
  return room_reader(file, dialect).read(text);
}

std::vector<statement> read_marks(const std::string& file, const room_dialect& dialect) {
  std::vector<statement> marks = read_statements(file);
  // The blueprints are thrown away. Reading them here reports a bad mark against its own file,
  // before any room uses it.
  for (const statement& line : marks) at_line(file, line.line, [&] { read_mark(line, dialect); });
  return marks;
}

std::shared_ptr<const instance> read_placement(const statement& line, const room_dialect& dialect) {
  line.expect_words(3, 3, "TYPE X Y setting=value...");
  // X and Y are pixels and give the object's position itself, unlike the cells of a `waypoint` or
  // a panel. Only dx and dy are added.
  return read_blueprint(line.words[0].text, line.settings, dialect)
      .at({line.words[1].number(-most_pixels, most_pixels),
           line.words[2].number(-most_pixels, most_pixels)});
}

void add_backdrop(room_plan& plan, const statement& line, const room_dialect& dialect) {
  line.expect_words(3, 4, "NAME SPRITE once|across|both [TAG] setting=value...");
  const std::string& repeat = line.words[2].text;
  if (repeat != "once" && repeat != "across" && repeat != "both") {
    refuse(repeat + " is none of once across both");
  }
  backdrop layer;
  layer.name = line.words[0].text;
  layer.tag = line.words.size() > 3 ? line.words[3].text : "";
  layer.sprite = sprite_named(line.words[1].text);
  // With a backdrop_depth of 100 the third backdrop gets 98. One that sets its own `depth` still
  // uses up a step, since the backdrops are counted.
  layer.depth = dialect.backdrop_depth - static_cast<int>(plan.backdrops.size());
  layer.repeats_across = repeat != "once";
  layer.repeats_down = repeat == "both";
  for (const auto& [name, value] : line.settings) {
    if (name == "follow") {
      layer.follow = parse_point(value);
    } else if (name == "at") {
      layer.position = parse_point(value);
    } else if (name == "speed") {
      layer.speed = parse_point(value);
    } else if (name == "alpha") {
      layer.alpha = value.number(0, 1);
    } else if (name == "depth") {
      layer.depth = read_depth(value, dialect);
    } else {
      refuse("a layer has no setting " + name);
    }
  }
  // Added last, so a line that is refused leaves the plan as it was.
  plan.backdrops.push_back(std::move(layer));
}

}  // namespace quorbel
