#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content_error.h"
#include "engine/geometry.h"
#include "engine/literal.h"

namespace quorbel {

struct named_literal {
  std::string name;
  literal value;
};

// One line of a content file: a keyword, words, then settings.
//   mark a lr_platform path_string="R4|L4" ease=true
// What reads it throws content_error with the reason alone; at_line() adds the place.
struct statement {
  int line = 0;
  std::string keyword;
  std::vector<literal> words;
  std::vector<named_literal> settings;

  void expect_words(std::size_t fewest, std::size_t most, std::string_view form) const;
};

// The keyword is empty for a blank line or a comment, which starts with '#'.
statement parse_statement(std::string_view text, int line);

// Refuses a line with a control character other than a tab or a carriage return. Such a character
// comes of damage, and would cut short any reason that quoted it.
void expect_no_control_character(std::string_view text);

// Those of a whole file, less blank lines and comments. An error names the file and the line.
std::vector<statement> read_statements(const std::string& file);

// Two numbers with a comma between them.
point parse_point(const literal& value);

// Runs `read`, putting the file and line before the reason of any content_error.
template <class Read>
auto at_line(const std::string& file, int line, Read read) {
  try {
    return read();
  } catch (const content_error& error) {
    throw content_error(file, line, error.what());
  }
}

}  // namespace quorbel
