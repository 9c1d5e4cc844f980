/*
 * Runs the functions of the expression language by name. Most are rows of a table that gives the
 * allowed number of arguments, which is checked before the arguments become numbers, so the
 * functions index their inputs without checks. pick stands apart because it returns one of its
 * arguments unchanged, which need not be a number.
 */
#include "bake/functions.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace quorbel::bake {
namespace {

using numbers = const std::vector<double>&;

constexpr double degree = std::numbers::pi / 180;
constexpr std::size_t any_count = SIZE_MAX;

// A parabola for each unit of input: 0 at whole numbers, 1 halfway between, 0.75 at 0.25.
double hop(numbers a) {
  const double phase = modulo(a[0], 1);
  return 4 * phase * (1 - phase);
}

// The first argument is a position from 0 to 1 along the others, which are evenly spaced. In
// key(0.25, 10, 20, 40) the place is 1 + 0.25 * 2 = 1.5, halfway from 10 to 20, so the result is
// 15. Positions outside the range hold the end values; at 1 the place is the last index, and the
// min() below keeps the read inside.
double key(numbers a) {
  const std::size_t last = a.size() - 1;
  const double place = 1 + (a[0] > 0 ? std::min(a[0], 1.0) : 0) * static_cast<double>(last - 1);
  const auto before = static_cast<std::size_t>(place);
  return std::lerp(a[before], a[std::min(before + 1, last)], place - std::floor(place));
}

// A hash, not a generator: the same input gives the same result, from 0 to just below 1. Inputs
// are rounded to steps of 1/4096, and the 53 bits that are kept fit a double exactly.
double noise(numbers a) {
  auto bits = static_cast<std::uint64_t>(std::llround(a[0] * 4096)) + 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

value pick(std::span<const value> arguments) {
  if (arguments.size() < 2) throw expression_error("pick() needs an index and values");
  const auto choices = arguments.subspan(1);
  // The small addend lifts an index that rounding left just under a whole number. Others wrap:
  // with three choices, -1 picks the last and 3 the first.
  const double index =
      modulo(std::floor(arguments[0].number() + 1e-9), static_cast<double>(choices.size()));
  // Casting such a number to an integer would be undefined.
  if (!std::isfinite(index)) throw expression_error("the index of pick() is not a number");
  return choices[static_cast<std::size_t>(index)];
}

struct function {
  std::string_view name;
  std::size_t fewest, most;
  double (*compute)(numbers);
};

constexpr auto functions = std::to_array<function>({
    {"sin", 1, 1, [](numbers a) { return std::sin(a[0] * degree); }},
    {"cos", 1, 1, [](numbers a) { return std::cos(a[0] * degree); }},
    {"atan2", 2, 2, [](numbers a) { return std::atan2(a[0], a[1]) / degree; }},
    {"abs", 1, 1, [](numbers a) { return std::abs(a[0]); }},
    {"min", 1, any_count, [](numbers a) { return std::ranges::min(a); }},
    {"max", 1, any_count, [](numbers a) { return std::ranges::max(a); }},
    {"floor", 1, 1, [](numbers a) { return std::floor(a[0]); }},
    {"ceil", 1, 1, [](numbers a) { return std::ceil(a[0]); }},
    {"round", 1, 1, [](numbers a) { return std::round(a[0]); }},
    {"sqrt", 1, 1, [](numbers a) { return std::sqrt(a[0]); }},
    {"pow", 2, 2, [](numbers a) { return std::pow(a[0], a[1]); }},
    {"clamp", 3, 3, [](numbers a) { return std::min(std::max(a[0], a[1]), a[2]); }},
    {"mix", 3, 3, [](numbers a) { return std::lerp(a[0], a[1], a[2]); }},
    {"wave", 1, 1, [](numbers a) { return std::sin(a[0] * 360 * degree); }},
    {"hop", 1, 1, hop},
    {"key", 2, any_count, key},
    {"noise", 1, 1, noise},
});

}  // namespace

// modulo(-1, 3) is -1 - 3 * -1 = 2, where std::fmod gives -1.
double modulo(double number, double divisor) {
  return number - divisor * std::floor(number / divisor);
}

value call_function(std::string_view name, std::span<const value> arguments) {
  if (name == "pick") return pick(arguments);
  const auto* found = std::ranges::find(functions, name, &function::name);
  if (found == functions.end()) throw expression_error(fmt::format("unknown function '{}'", name));
  if (arguments.size() < found->fewest || arguments.size() > found->most) {
    throw expression_error(fmt::format("{}() cannot take {} values", name, arguments.size()));
  }
  std::vector<double> inputs;
  for (const value& argument : arguments) inputs.push_back(argument.number());
  return value(found->compute(inputs));
}

}  // namespace quorbel::bake
