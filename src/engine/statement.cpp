/*
 * Turns the text of a content file into statements. Each line is a string_view that shrinks as the
 * keyword, words and settings are taken off its front. What is taken is copied into strings, so
 * statements outlive the text they came from.
 */
#include "engine/statement.h"

#include <algorithm>

#include "engine/files.h"
#include "engine/text.h"

namespace quorbel {
namespace {

constexpr std::string_view blanks = " \t\r";
constexpr double farthest = 100000;

void skip_blanks(std::string_view& text) {
  // When only blanks are left the search gives npos, and min turns that into the whole length.
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(blanks)));
}

literal take_literal(std::string_view& text) {
  if (text.starts_with('"')) {
    const std::size_t end = text.find('"', 1);
    if (end == std::string_view::npos) refuse("a quote is never closed");
    literal taken{std::string(text.substr(1, end - 1)), true};
    text.remove_prefix(end + 1);
    return taken;
  }
  // A bare literal runs to the next blank, so a quote inside it is an ordinary character. It may
  // be empty: in `a= b` the setting gets no text and b becomes a word.
  literal taken{std::string(text.substr(0, text.find_first_of(blanks))), false};
  text.remove_prefix(taken.text.size());
  return taken;
}

// The name, if the text starts with name=value. A lone '=' is a word.
std::string_view setting_name(std::string_view text) {
  // A quote or blank that comes before any '=' rules out a setting, so a quoted "a=b" is a word.
  const std::size_t end = text.find_first_of("=\" \t\r");
  return end != std::string_view::npos && text[end] == '=' ? text.substr(0, end) : "";
}

}  // namespace

void expect_no_control_character(std::string_view text) {
  const bool damaged = std::ranges::any_of(text, [](char c) {
    // Unsigned, so that the bytes of UTF-8 characters beyond ASCII don't count as less than a
    // space.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < ' ' && c != '\t' && c != '\r') || byte == 0x7f;
  });
  if (damaged) refuse("the line holds a control character");
}

void statement::expect_words(std::size_t fewest, std::size_t most, std::string_view form) const {
  if (words.size() < fewest || words.size() > most) {
    refuse("expected: " + keyword + " " + std::string(form));
  }
}

statement parse_statement(std::string_view text, int line) {
  // Comes before the '#' test, so comments are checked too.
  expect_no_control_character(text);
  statement read;
  read.line = line;
  skip_blanks(text);
  if (text.starts_with('#')) return read;
  read.keyword = take_literal(text).text;

  for (skip_blanks(text); !text.empty(); skip_blanks(text)) {
    const std::string name(setting_name(text));
    if (name.empty()) {
      read.words.push_back(take_literal(text));
      continue;
    }
    for (const named_literal& earlier : read.settings) {
      if (earlier.name == name) refuse(name + " is set twice");
    }
    text.remove_prefix(name.size() + 1);
    read.settings.push_back({name, take_literal(text)});
  }
  return read;
}

std::vector<statement> read_statements(const std::string& file) {
  const std::string text = read_content_file(file);
  std::vector<statement> statements;
  int number = 0;
  for (const std::string_view line : split(text, '\n')) {
    ++number;
    statement read = at_line(file, number, [&] { return parse_statement(line, number); });
    if (!read.keyword.empty()) statements.push_back(std::move(read));
  }
  return statements;
}

point parse_point(const literal& value) {
  const auto halves = split(value.text, ',');
  // Empty pieces count, so "1,2," has three and is refused.
  if (halves.size() != 2) refuse("\"" + value.text + "\" is not of the form x,y");
  const auto coordinate = [](std::string_view half) {
    return literal{std::string(half)}.number(-farthest, farthest);
  };
  return {coordinate(halves[0]), coordinate(halves[1])};
}

}  // namespace quorbel
