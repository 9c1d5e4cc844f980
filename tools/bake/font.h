#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/sprite.h"

namespace quorbel::bake {

struct glyph {
  char32_t code = 0;
  int advance = 0;  // without the font's spacing
  cutout picture;   // placed from the pen, at the top of the line
};

struct font {
  std::string name;
  std::string page_group;
  element source;
  int line_height = 0;
  int spacing = 0;
  std::vector<glyph> glyphs;
};

std::vector<font> render_fonts(const drawing& art, int scale, const name_filter& wanted);

}  // namespace quorbel::bake
