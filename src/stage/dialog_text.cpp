/*
 * Measures and cuts dialog text for the box: its margin, the characters that fit on a line, the
 * line breaks and the part typed so far. Lengths are counted in characters, not bytes, by way of
 * take_character.
 */
#include "stage/dialog_text.h"

#include "engine/numbers.h"
#include "engine/text.h"

namespace quorbel {
namespace {

constexpr double margin_share = 0.0714;
constexpr int character_width = 16;

std::string_view first_characters(std::string_view text, int count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) take_character(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace

// Halving, rounding and doubling keeps the margin even: a view 640 wide gives 45.7, then 22.8,
// then 23, then 46.
int dialog_margin(double view_width) { return round_nearest(view_width * margin_share / 2) * 2; }

int dialog_line_limit(double view_width) {
  return round_down((view_width - portrait_width - 2 * dialog_margin(view_width)) /
                    character_width);
}

// The limit must be at least 1, or a paragraph without spaces would never get shorter.
std::vector<std::string> break_lines(std::string_view paragraph, int limit) {
  std::vector<std::string> lines;
  while (character_count(paragraph) > limit) {
    // Looks one character past the limit, so a word that just fills the line stays whole: with a
    // limit of 5, "hello world" breaks into "hello " and "world".
    const std::size_t space = first_characters(paragraph, limit + 1).rfind(' ');
    // The space stays at the end of its line, so the lines joined together give back the
    // paragraph. A word too long for a line is cut at the limit.
    lines.emplace_back(space == std::string_view::npos ? first_characters(paragraph, limit)
                                                       : paragraph.substr(0, space + 1));
    paragraph.remove_prefix(lines.back().size());
  }
  lines.emplace_back(paragraph);
  return lines;
}

int character_count(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) take_character(text);
  return count;
}

// Positions count from 1; one past the end gives 0.
char32_t character_at(std::string_view text, int position) {
  text.remove_prefix(first_characters(text, position - 1).size());
  return text.empty() ? 0 : take_character(text);
}

// The count includes voice markers, which are then dropped, so the result can be shorter than the
// count.
std::string shown_part(std::string_view text, int count) {
  std::string shown(first_characters(text, count));
  std::erase(shown, static_cast<char>(voice_marker));
  return shown;
}

}  // namespace quorbel
