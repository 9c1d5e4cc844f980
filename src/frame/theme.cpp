/*
 * Turns content names into themes and themes into asset words, both through one table indexed by
 * the enum's value.
 */
#include "frame/theme.h"

#include <array>
#include <cctype>

namespace quorbel {
namespace {

// The order must match the enum's: `forest` is 5, so names[5] must be "Forest".
constexpr std::array<std::string_view, 16> names = {
    "None",   "Beach", "Castle", "Cave",  "Desert", "Forest", "Jungle", "Meadow",
    "Office", "Port",  "Sea",    "Sewer", "Snow",   "Space",  "Swamp",  "Temple"};

}  // namespace

std::optional<theme> theme_named(std::string_view name) {
  // Starting at 1 makes "None" give nullopt, as an unknown name does.
  for (std::size_t i = 1; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<theme>(i);
  }
  return std::nullopt;
}

std::string asset_word(theme type) {
  std::string word(names.at(static_cast<std::size_t>(type)));
  word[0] = static_cast<char>(std::tolower(word[0]));
  return word;
}

}  // namespace quorbel
