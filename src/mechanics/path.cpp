/*
 * Turns the text of a path into a list of steps. The text is split at its bars and parse_step
 * checks and reads each piece, so one bad piece refuses the whole path.
 */
#include "mechanics/path.h"

#include <string>

#include "engine/literal.h"
#include "engine/text.h"

namespace quorbel {
namespace {

path_step parse_step(std::string_view text, int digits) {
  const std::string quoted = "the step \"" + std::string(text) + "\"";
  // The search starts at index 1, because the letter is left to the switch below.
  if (text.size() < 2 || text.find_first_not_of("0123456789", 1) != std::string_view::npos) {
    refuse(quoted + " is not a letter and a count");
  }
  // With 2 digits, R12 passes and R120 is refused. Checking first also keeps the number given to
  // stoi short.
  if (static_cast<int>(text.size()) > 1 + digits) refuse(quoted + " is too long for this type");

  const int count = std::stoi(std::string(text.substr(1)));
  switch (text[0]) {
    case 'U': return {{0, -1}, count};
    case 'D': return {{0, 1}, count};
    case 'L': return {{-1, 0}, count};
    case 'R': return {{1, 0}, count};
    case 'P': return {{}, count};
    case 'T': return {{}, count, true};
    default: refuse(quoted + " starts with none of U D L R P T");
  }
}

}  // namespace

path path::parse(std::string_view text, int digits) {
  // No path is a null steps_, which is what empty() tests.
  if (text.empty() || text == "empty") return {};
  if (text.ends_with('|')) text.remove_suffix(1);
  std::vector<path_step> steps;
  for (const std::string_view step : split(text, '|')) steps.push_back(parse_step(step, digits));
  path parsed;
  parsed.steps_ = std::make_shared<const std::vector<path_step>>(std::move(steps));
  return parsed;
}

}  // namespace quorbel
