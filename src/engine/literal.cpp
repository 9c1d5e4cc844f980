/*
 * Turns the text of a setting into a typed value, or throws through refuse() when it does not fit.
 * whole_number() builds on the ranged number(), which builds on the plain one.
 */
#include "engine/literal.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/content_error.h"

namespace quorbel {

bool literal::flag() const {
  if (quoted || (text != "true" && text != "false")) {
    refuse(fmt::format("\"{}\" is neither true nor false", text));
  }
  return text == "true";
}

double literal::number() const {
  double value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // from_chars stops at the first character it cannot use, so end != last rejects 12px. It also
  // reads inf and nan, which isfinite() rejects.
  if (quoted || error != std::errc{} || end != last || !std::isfinite(value)) {
    refuse(fmt::format("\"{}\" is not a number", text));
  }
  return value;
}

double literal::number(double low, double high) const {
  const double value = number();
  if (value < low || value > high) refuse(fmt::format("{} is not from {} to {}", text, low, high));
  return value;
}

int literal::whole_number(int low, int high) const {
  const double value = number(low, high);
  if (value != std::floor(value)) refuse(fmt::format("{} is not a whole number", text));
  // The value is already known to lie between two ints, so the cast cannot overflow; 3.0 gives 3.
  return static_cast<int>(value);
}

void refuse(const std::string& reason) { throw content_error(reason); }

}  // namespace quorbel
