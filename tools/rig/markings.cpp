/*
 * Draws labels, outlines, dots and tracks from plain rectangles and lines, so that no font or
 * sprite is needed. A label looks each character up in the alphabet, and the index it finds picks
 * the dots to paint from a table. Dots and tracks get a black edge by being painted twice, first
 * slightly larger in black.
 */
#include "rig/markings.h"

#include <array>
#include <cctype>

namespace quorbel::rig {
namespace {

constexpr int glyph_rows = 5;
constexpr int glyph_columns = 4;
constexpr int glyphs_in_a_line = 20;
constexpr int dot_size = label_height / glyph_rows;

constexpr std::string_view alphabet = "0123456789abcdefghijklmnopqrstuvwxyz_-,.";
// Two lines of twenty glyphs, five strings to a line, in the order of the alphabet. A new
// character needs its place in both.
constexpr auto glyph_dots = std::to_array<std::string_view>({
    "###  #  ### ### # # ### ### ### ### ###  #  ##   ## ##  ### ###  ## # # ###   # ",
    "# # ##    #   # # # #   #     # # # # # # # # # #   # # #   #   #   # #  #    # ",
    "# #  #  ###  ## ### ### ###   # ### ### ### ##  #   # # ##  ##  # # ###  #    # ",
    "# #  #  #     #   #   # # #  #  # #   # # # # # #   # # #   #   # # # #  #  # # ",
    "### ### ### ###   # ### ###  #  ### ### # # ##   ## ##  ### #    ## # # ###  #  ",

    "# # #   # # ##   #  ##   #  ##   ## ### # # # # # # # # # # ###                 ",
    "# # #   ### # # # # # # # # # # #    #  # # # # # # # # # #   #                 ",
    "##  #   ### # # # # ##  # # ##   #   #  # # # # ###  #   #   #      ###         ",
    "# # #   # # # # # # #   ##  # #   #  #  # # # # ### # #  #  #            #      ",
    "# # ### # # # #  #  #    ## # # ##   #  ###  #  # # # #  #  ### ###     #    #  ",
});

void draw_glyph(canvas& c, std::size_t glyph, point at, colour ink) {
  for (int row = 0; row < glyph_rows; ++row) {
    // The letter m has index 22: 22 / 20 gives the second line, so strings 5 to 9, and 22 % 20 * 4
    // gives column 8.
    const std::string_view dots = glyph_dots[glyph / glyphs_in_a_line * glyph_rows + row].substr(
        glyph % glyphs_in_a_line * glyph_columns);
    for (int column = 0; column < glyph_columns; ++column) {
      if (dots[column] != '#') continue;
      c.rectangle({at.x + column * dot_size, at.y + row * dot_size, dot_size, dot_size}, ink);
    }
  }
}

}  // namespace

void label(canvas& c, std::string_view text, point at, colour ink) {
  // The letters are unsigned because std::tolower is undefined for negative values other than EOF.
  for (const unsigned char letter : text) {
    const std::size_t glyph = alphabet.find(static_cast<char>(std::tolower(letter)));
    if (glyph != std::string_view::npos) draw_glyph(c, glyph, at, ink);
    // An unknown character, such as a space, still takes up its width, which keeps this in step
    // with label_width: 8 pixels a character, so 16 for "12".
    at.x += glyph_columns * dot_size;
  }
}

int label_width(std::string_view text) {
  return static_cast<int>(text.size()) * glyph_columns * dot_size;
}

void outline(canvas& c, rect area, colour ink, double alpha) {
  c.rectangle({area.x, area.y, area.width, 1}, ink, alpha);
  // One less than the bottom keeps the line inside the area, as with the right edge below.
  c.rectangle({area.x, area.bottom() - 1, area.width, 1}, ink, alpha);
  c.rectangle({area.x, area.y, 1, area.height}, ink, alpha);
  c.rectangle({area.right() - 1, area.y, 1, area.height}, ink, alpha);
}

void dot(canvas& c, point at, double size, colour ink) {
  c.rectangle({at.x - size / 2 - 1, at.y - size / 2 - 1, size + 2, size + 2}, colours::black);
  c.rectangle({at.x - size / 2, at.y - size / 2, size, size}, ink);
}

void track(canvas& c, std::span<const point> points, colour ink) {
  const auto stroke = [&](double width, colour paint) {
    for (std::size_t i = 1; i < points.size(); ++i) c.line(points[i - 1], points[i], width, paint);
  };
  // The whole black stroke comes before the ink, or the edge of one segment would cover the ink of
  // the one before it. Widths 5 and 3 leave one pixel of black on each side.
  stroke(5, colours::black);
  stroke(3, ink);
}

}  // namespace quorbel::rig
