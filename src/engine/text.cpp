/*
 * Measures and wraps UTF-8 text for a font. Widths come from taking one character at a time and
 * adding up the glyphs, heights from counting newlines. Wrapping only turns spaces into newlines
 * in a copy, so positions in both texts agree.
 */
#include "engine/text.h"

#include <algorithm>
#include <bit>

#include "engine/catalogue.h"

namespace quorbel {
namespace {

constexpr char32_t replacement_character = 0xfffd;

double line_width(const font_info& font, std::string_view line) {
  int width = 0;
  while (!line.empty()) {
    if (const glyph_info* glyph = font.find(take_character(line))) {
      width += glyph->advance + font.spacing;
    }
  }
  // Spacing belongs between glyphs, so the last one's is taken off: three glyphs of advance 5 with
  // spacing 1 give 17. Characters the font lacks add nothing.
  return width == 0 ? 0 : width - font.spacing;
}

}  // namespace

char32_t take_character(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length in bytes: 0xe2 is 11100010, so three bytes, and the mask
  // 0x0f keeps 2 as the top bits.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return replacement_character;

  char32_t code = lead & (0x7fU >> length);
  for (int i = 1; i < length; ++i) {
    const unsigned next = text.empty() ? 0 : static_cast<unsigned char>(text.front());
    // The byte that doesn't fit stays in the text, to be read as the start of the next character.
    if ((next & 0xc0U) != 0x80U) return replacement_character;
    code = code << 6U | (next & 0x3fU);
    text.remove_prefix(1);
  }
  return code;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t end = text.find(separator);
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

double text_width(font_id font, std::string_view text) {
  double widest = 0;
  for (const std::string_view line : split(text, '\n')) {
    widest = std::max(widest, line_width(info_of(font), line));
  }
  return widest;
}

double text_height(font_id font, std::string_view text) {
  const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
  return static_cast<double>(lines * info_of(font).line_height);
}

std::string wrap_text(font_id font, std::string_view text, double width) {
  std::string wrapped(text);
  std::size_t line_start = 0;
  std::size_t last_space = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ' ' && text[i] != '\n') continue;
    const std::string_view line = text.substr(line_start, i - line_start);
    // Tested at the end of each word. With room for five equal letters, "aaa bbb" is too wide at i
    // = 7, so the space at 3 becomes the break. A word too wide by itself stays whole.
    if (last_space > line_start && line_width(info_of(font), line) > width) {
      wrapped[last_space] = '\n';
      line_start = last_space + 1;
    }
    last_space = i;
    if (i < text.size() && text[i] == '\n') line_start = i + 1;
  }
  return wrapped;
}

}  // namespace quorbel
