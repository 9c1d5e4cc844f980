/*
 * Looks for slips in SVG path data and hex colours, and describes the first one it finds. A path
 * is read as a string_view that shrinks from the front as letters and numbers are taken;
 * attributes of other kinds pass unchecked.
 */
#include "bake/attribute_faults.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace quorbel::bake {
namespace {

constexpr std::string_view path_commands = "zhvmltsqca";
constexpr int numbers_taken[] = {0, 1, 1, 2, 2, 2, 4, 4, 6, 7};  // by each of them

void skip_gaps(std::string_view& text) {
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(" ,\t\r\n")));
}

// An arc's flags are one digit each, and need nothing between them.
bool take_number(std::string_view& text, bool is_flag) {
  skip_gaps(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  // A flag sees a single character, so "01" reads as the two flags 0 and 1. Other numbers end
  // where from_chars stops, so "5-3" reads as 5 and -3.
  const std::string_view digits = is_flag ? text.substr(0, 1) : text;
  double number = 0;
  const auto [end, failure] = std::from_chars(digits.begin(), digits.end(), number);
  text.remove_prefix(end - digits.begin());
  return failure == std::errc{} && (!is_flag || number == 0 || number == 1);
}

std::string fault_in_path(std::string_view text) {
  char command = 0;
  for (skip_gaps(text); !text.empty(); skip_gaps(text)) {
    const auto fault = [near = text.substr(0, 16)] {
      return fmt::format("the path goes wrong at \"{}\"", near);
    };
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
    if (command == 0 && letter != 'm') return fault();
    // Without a new letter the last command repeats, so "M1 1 2 2" takes two pairs. After z that
    // is a fault: z takes no numbers, so the loop would never move on.
    if (path_commands.find(letter) != std::string_view::npos) {
      command = letter;
      text.remove_prefix(1);
    } else if (command == 'z') {
      return fault();
    }
    for (int i = 0; i < numbers_taken[path_commands.find(command)]; ++i) {
      if (!take_number(text, command == 'a' && (i == 3 || i == 4))) return fault();
    }
  }
  return {};
}

std::string fault_in_colour(std::string_view text) {
  // Names such as "red" or "none" are not checked. "#abcd" passes, while "#abcde" fails for its
  // five digits.
  if (!text.starts_with('#')) return {};
  const std::size_t digits = text.size() - 1;
  const bool is_hex = text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
  if (is_hex && (digits == 3 || digits == 4 || digits == 6 || digits == 8)) return {};
  return fmt::format("\"{}\" is not a colour", text);
}

}  // namespace

std::string fault_in_attribute(std::string_view name, std::string_view text) {
  if (name == "d") return fault_in_path(text);
  if (name == "fill" || name == "stroke" || name.ends_with("color")) return fault_in_colour(text);
  return {};
}

}  // namespace quorbel::bake
