/*
 * Draws the chosen sprites and fonts of one drawing onto a single labelled sheet. preview renders
 * them, cells_of turns them into cells, and contact_sheet gives the cells places in add and paints
 * them in draw. Nothing is painted before draw, because the size of the sheet is known only after
 * the last add. The cells therefore hold functions that refer to the sprites, fonts and options,
 * which have to stay alive until draw returns.
 */
#include "bake/preview.h"

#include <fmt/core.h>
#include <fnmatch.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "bake/canvas.h"
#include "bake/error.h"
#include "bake/font.h"
#include "bake/names.h"

namespace quorbel::bake {
namespace {

constexpr int sheet_width = 1800;
constexpr int largest_side = 32767;  // cairo's limit
constexpr int gap = 6;
constexpr int label_height = 16;
constexpr int label_letter_width = 7;

// Takes a colour as 0xRRGGBB and scales its bytes to cairo's range of 0 to 1: 0x7f93a6 gives 127,
// 147 and 166 over 255.
void set_colour(cairo_t* pen, std::uint32_t rgb, double alpha = 1) {
  cairo_set_source_rgba(pen, (rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0,
                        (rgb & 255) / 255.0, alpha);
}

// The smallest rectangle around both. An empty b must not stretch a. {0, 0, 16, 16} with {-4, 2,
// 10, 20} gives {-4, 0, 20, 22}.
rect joined(rect a, rect b) {
  if (b.empty()) return a;
  const int x = std::min(a.x, b.x);
  const int y = std::min(a.y, b.y);
  return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

void draw_cutout(cairo_t* pen, cutout picture, int x) {
  if (picture.area.empty()) return;
  // Brings rendered pixels back to the drawing's units: an area 16 wide held in 32 pixels shrinks
  // by 0.5. The return above keeps empty pictures out of this division.
  const double shrink = static_cast<double>(picture.area.width) / picture.pixels.width;
  cairo_save(pen);
  cairo_translate(pen, x + picture.area.x, picture.area.y);
  cairo_scale(pen, shrink, shrink);
  cairo_set_source_surface(pen, surface_of(picture.pixels).get(), 0, 0);
  cairo_paint(pen);
  // Also brings back the earlier source, so the pen no longer refers to the surface when the
  // picture goes.
  cairo_restore(pen);
}

void draw_marks(cairo_t* pen, const sprite& shown, double line) {
  const auto outline = [&](std::uint32_t colour, double alpha, rect box) {
    set_colour(pen, colour, alpha);
    // A stroke lies half on each side of its path, so the path moves in by half a line to keep the
    // outline inside the box.
    cairo_rectangle(pen, box.x + line / 2, box.y + line / 2, box.width - line, box.height - line);
    cairo_stroke(pen);
  };
  const auto [left, top, right, bottom] = shown.mask;
  cairo_set_line_width(pen, line);
  outline(0xffffff, .5, {0, 0, shown.width, shown.height});
  // The mask's right and bottom are the last pixels inside it, hence the + 1: from 2 to 5 is 4
  // wide.
  outline(0xff2050, .9, {left, top, right - left + 1, bottom - top + 1});
  set_colour(pen, 0x00ffe0);
  // Two bars of 10 by 2 lines, crossing at the origin.
  cairo_rectangle(pen, shown.origin_x - 5 * line, shown.origin_y - line, 10 * line, 2 * line);
  cairo_rectangle(pen, shown.origin_x - line, shown.origin_y - 5 * line, 2 * line, 10 * line);
  cairo_fill(pen);
}

// A picture on the sheet: what it covers in the drawing's pixels, and how to draw it there.
struct cell {
  rect area;
  // Expects a pen already moved and zoomed, so that it can draw in the drawing's own coordinates.
  std::function<void(cairo_t*)> draw;
};

// Lays labelled rows of cells out like words on a page.
class contact_sheet {
 public:
  explicit contact_sheet(const preview_options& options) : options_(options) {}

  // Gives a label and its cells a block as wide as the wider of the two. A block that does not fit
  // beside the last one starts a new row, and one wider than the sheet wraps its cells beneath the
  // label.
  void add(const std::string& label, const std::vector<cell>& cells) {
    int cells_width = 0;
    for (const cell& each : cells) cells_width += zoomed(each.area.width) + gap;
    const int width = std::max(cells_width, static_cast<int>(label.size()) * label_letter_width);
    if (x_ + width > sheet_width) new_row();

    const int left = x_;
    labels_.push_back({x_, y_, label});
    int top = y_ + label_height;
    for (const cell& each : cells) {
      // The first cell stays where it is even if it is too wide, as a new line would not help it.
      // With cells 800 wide from 6, the second starts at 812, and the third would end at 2418, so
      // it wraps below all that is placed so far.
      if (x_ > left && x_ + zoomed(each.area.width) > sheet_width) {
        x_ = left;
        top = bottom_;
      }
      cells_.push_back({x_, top, each});
      x_ += zoomed(each.area.width) + gap;
      right_ = std::max(right_, x_);
      bottom_ = std::max(bottom_, top + zoomed(each.area.height) + gap);
    }
    right_ = std::max(right_, std::min(left + width, sheet_width));
    // Uses the full width even for a wrapped block. That puts x_ past the sheet, so the next add
    // starts a new row.
    x_ = left + width + 2 * gap;
  }

  image draw() const {
    // Checked before the image is made, as cairo refuses a surface with a longer side.
    if (std::max(right_, bottom_) > largest_side) {
      throw error("too much for one sheet: pick fewer sprites, or zoom out");
    }
    image sheet(right_, bottom_);
    const cairo_context context = draw_on(sheet);
    cairo_t* pen = context.get();
    set_colour(pen, options_.background);
    cairo_paint(pen);

    // Takes the green byte as the brightness, since green counts most for the eye. The default
    // background has 147 there, so its labels are dark.
    const bool is_dark = (options_.background >> 8 & 255) < 110;
    set_colour(pen, is_dark ? 0xffffff : 0x101020);
    cairo_select_font_face(pen, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, 11);
    for (const auto& [x, y, label] : labels_) {
      cairo_move_to(pen, x, y + label_height - 5);
      cairo_show_text(pen, label.c_str());
    }
    for (const auto& [x, y, shown] : cells_) {
      cairo_save(pen);
      // Cairo applies the last of these first: a point is moved by the area's corner, then zoomed,
      // then moved to the cell. A frame that begins left of its sprite, at -4, thus still lands
      // inside its cell.
      cairo_translate(pen, x, y);
      cairo_scale(pen, options_.zoom, options_.zoom);
      cairo_translate(pen, -shown.area.x, -shown.area.y);
      shown.draw(pen);
      cairo_restore(pen);
    }
    return sheet;
  }

 private:
  template <class Thing>
  struct placed {
    int x, y;
    Thing thing;
  };

  // Rounds up so that a part of a pixel has room too: 5 at a zoom of 1.5 takes 8.
  int zoomed(int length) const { return static_cast<int>(std::ceil(length * options_.zoom)); }

  void new_row() {
    x_ = gap;
    y_ = bottom_;
  }

  // A reference, so the options must outlive the sheet.
  const preview_options& options_;
  std::vector<placed<std::string>> labels_;
  std::vector<placed<cell>> cells_;
  // right_ and bottom_ are the furthest edges so far with their gap, and become the size of the
  // sheet.
  int x_ = gap, y_ = gap, right_ = gap, bottom_ = gap;
};

std::vector<cell> cells_of(const sprite& shown, const preview_options& options) {
  rect area{0, 0, shown.width, shown.height};
  // All frames share one area, so they line up from cell to cell and their movement shows. It
  // starts from the sprite's own size, which leaves room for the marks.
  for (const cutout& frame : shown.frames) area = joined(area, frame.area);
  std::vector<cell> cells;
  for (const cutout& frame : shown.frames) {
    // Refers to the caller's sprite and frame without copying them.
    cells.push_back({area, [&](cairo_t* pen) {
                       draw_cutout(pen, frame, 0);
                       // One unit of the pen is zoom pixels wide, so 1 / zoom makes lines one
                       // pixel thick at any zoom.
                       if (options.marks) draw_marks(pen, shown, 1 / options.zoom);
                     }});
  }
  return cells;
}

// All the glyphs in their order, then the sample, in capitals if the font has no others.
std::vector<const glyph*> text_for(const font& shown, const std::string& sample) {
  std::vector<const glyph*> text;
  const auto append = [&](char32_t code) {
    const auto found = std::ranges::find(shown.glyphs, code, &glyph::code);
    if (found != shown.glyphs.end()) text.push_back(&*found);
    return found != shown.glyphs.end();
  };
  for (const glyph& each : shown.glyphs) text.push_back(&each);
  // Ends the line of glyphs, so that the sample starts on a fresh one.
  text.push_back(nullptr);
  for (const char* at = sample.c_str(); *at != '\0'; at = g_utf8_find_next_char(at, nullptr)) {
    // A character with neither its own glyph nor a capital is left out. The sample has to be valid
    // UTF-8 for these calls.
    if (!append(g_utf8_get_char(at))) append(g_unichar_toupper(g_utf8_get_char(at)));
  }
  return text;
}

// One cell for each line. A null glyph ends a line.
std::vector<cell> cells_of(const font& shown, const preview_options& options) {
  // The room between the side gaps, in the drawing's pixels: (1800 - 12) / 2 is 894 at a zoom of
  // 2.
  const int width = static_cast<int>((sheet_width - 2 * gap) / options.zoom);
  std::vector<std::vector<std::pair<int, const glyph*>>> lines(1);
  int x = 0;
  for (const glyph* each : text_for(shown, options.sample)) {
    if (each == nullptr || x + each->advance > width) {
      lines.emplace_back();
      x = 0;
    }
    if (each == nullptr) continue;
    lines.back().emplace_back(x, each);
    x += each->advance + shown.spacing;
  }
  std::vector<cell> cells;
  cells.reserve(lines.size());
  for (const auto& line : lines) {
    // Copies the line, because `lines` ends with this function. The glyph pointers in it reach
    // into the caller's font.
    cells.push_back({{0, 0, width, shown.line_height}, [line](cairo_t* pen) {
                       for (const auto& [left, each] : line) draw_cutout(pen, each->picture, left);
                     }});
  }
  return cells;
}

}  // namespace

image preview(const fs::path& file, const preview_options& options) {
  const drawing art(file);
  name_register().enter(art);
  // Rounded up so that draw_cutout and the zoom together shrink a picture and do not blow it up: a
  // zoom of 1.5 renders at 2.
  const int scale = static_cast<int>(std::ceil(options.zoom));
  const name_filter matches = [&](const std::string& name) {
    return fnmatch(options.glob.c_str(), name.c_str(), FNM_EXTMATCH) == 0;
  };
  const std::vector<sprite> sprites = render_sprites(art, scale, matches);
  const std::vector<font> fonts = render_fonts(art, scale, matches);
  if (sprites.empty() && fonts.empty()) throw error(file, "no sprite matches " + options.glob);

  contact_sheet sheet(options);
  for (const sprite& each : sprites) {
    sheet.add(fmt::format("{} {}x{}", each.name, each.width, each.height), cells_of(each, options));
  }
  for (const font& each : fonts) sheet.add(each.name, cells_of(each, options));
  return sheet.draw();
}

}  // namespace quorbel::bake
