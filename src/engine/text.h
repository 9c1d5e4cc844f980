#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"

namespace quorbel {

// Takes the first character off UTF-8 text, which must not be empty. Bad bytes give U+FFFD.
char32_t take_character(std::string_view& text);

// The pieces between separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

// The width of the widest line, and the height of all lines.
double text_width(font_id font, std::string_view text);
double text_height(font_id font, std::string_view text);

// The text with line breaks in place of those spaces where a line would grow wider than `width`.
std::string wrap_text(font_id font, std::string_view text, double width);

}  // namespace quorbel
