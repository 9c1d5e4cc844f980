/*
 * Decides once, on construction, whether a word is also a number; reading, printing and comparing
 * then go by number_.
 */
#include "bake/value.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace quorbel::bake {

value::value(std::string word) : word_(std::move(word)) {
  const char* begin = word_.data() + (word_.starts_with('+') ? 1 : 0);
  const char* end = word_.data() + word_.size();
  double parsed = 0;
  // The whole word must parse, so "12px" stays a word, as do "inf" and "nan". from_chars takes no
  // leading plus, which is why it is skipped.
  const auto [stop, failure] = std::from_chars(begin, end, parsed);
  if (failure == std::errc() && stop == end && std::isfinite(parsed)) number_ = parsed;
}

double value::number() const {
  if (!number_) throw expression_error(fmt::format("'{}' is not a number", word_));
  return *number_;
}

std::string value::text() const {
  if (!number_ || !word_.empty()) return word_;
  if (!std::isfinite(*number_)) {
    throw expression_error("the result is not a number (a division by zero?)");
  }
  std::string digits = fmt::format("{:.5f}", *number_);
  // 2.50000 becomes "2.5", 3.00000 becomes "3", and -0.000001 ends as "-0", hence the last check.
  digits.erase(digits.find_last_not_of('0') + 1);
  if (digits.ends_with('.')) digits.pop_back();
  return digits == "-0" ? "0" : digits;
}

bool value::operator==(const value& other) const {
  if (number_ && other.number_) return std::abs(*number_ - *other.number_) < 1e-9;
  return !number_ && !other.number_ && word_ == other.word_;
}

}  // namespace quorbel::bake
