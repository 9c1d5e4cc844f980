/*
 * Hands out a command's words from the left through one index, next_, which moves only when a word
 * is taken.
 */
#include "rig/arguments.h"

#include <charconv>

namespace quorbel::rig {

std::string arguments::take(std::string_view what) {
  if (empty()) throw usage_error(std::string(what) + " is missing");
  return words_[next_++];
}

std::vector<std::string> arguments::take_rest() {
  std::vector<std::string> rest;
  while (!empty()) rest.push_back(words_[next_++]);
  return rest;
}

void arguments::expect_end() const {
  if (!empty()) throw usage_error("'" + words_[next_] + "' was not expected");
}

int count_in(std::string_view word) {
  int count = 0;
  const char* const last = word.data() + word.size();
  // The whole word must parse: "12x" stops early, "-3" is below 0, and an empty or overflowing
  // word sets the error.
  const auto [end, error] = std::from_chars(word.data(), last, count);
  if (error != std::errc() || end != last || count < 0) {
    throw usage_error("'" + std::string(word) + "' is not a count");
  }
  return count;
}

}  // namespace quorbel::rig
