#pragma once

#include <string>
#include <string_view>
#include <vector>

// How a conversation is laid out. Lengths count characters, not bytes.

namespace quorbel {

// Never drawn, but typed and voiced like any other character.
inline constexpr char32_t voice_marker = '#';

inline constexpr int portrait_width = 96;

// The dialog box's share of a view's width that is left free, half on each side.
int dialog_margin(double view_width);
int dialog_line_limit(double view_width);

// Lines of at most `limit` characters, each followed by the space at which it was broken. A word
// that is longer than a line is cut.
std::vector<std::string> break_lines(std::string_view paragraph, int limit);

int character_count(std::string_view text);

// Counted from 1. A position before the first reads the first; one past the last reads 0.
char32_t character_at(std::string_view text, int position);

// What is drawn of the first `count` characters.
std::string shown_part(std::string_view text, int count);

}  // namespace quorbel
