/*
 * Wraps XML nodes so that reading an attribute also works out its expressions, and a fault comes
 * out with its file and line. The readers build on each other: number on numbers, numbers on list,
 * list on text. An element only points to its source_file, which has to outlive it and stay at one
 * address.
 */
#include "bake/element.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "bake/error.h"
#include "bake/expression.h"

namespace quorbel::bake {
namespace {

constexpr double largest_number = 1e6;

// Gives the faults of an expression their place.
template <class Compute>
auto located(const element& where, std::string_view what, Compute compute) {
  // Only expression faults are caught and given a place; other exceptions pass through as they
  // are. A text node has no tag, so the message names the element that holds it.
  try {
    return compute();
  } catch (const expression_error& fault) {
    where.fail(fmt::format("{}, in {} of <{}>", fault.what(), what,
                           where.tag().empty() ? where.node.parent().name() : where.tag()));
  }
}

}  // namespace

source_file::source_file(const fs::path& file) : source_file(file, read_file(file)) {}

source_file::source_file(fs::path file, std::string contents)
    : path(std::move(file)), text(std::move(contents)) {
  // load_buffer parses a copy, so `text` stays as it was and offsets into it still give the right
  // line. Text nodes of nothing but blanks are kept, since the space between two <tspan> elements
  // can matter.
  const auto parsed = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
  if (!parsed) throw error(path, line_at(parsed.offset), parsed.description());
  if (root().tag() != "svg") root().fail("a drawing starts with <svg>");
}

int source_file::line_at(std::ptrdiff_t offset) const {
  const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

std::vector<element> element::children() const {
  std::vector<element> found;
  for (const pugi::xml_node child : node) found.push_back({file, child});
  return found;
}

bool element::is_wanted(const scope& names) const {
  const pugi::xml_attribute condition = node.attribute("if");
  // empty() means that the attribute is absent. An `if` with nothing in it is still evaluated, and
  // fails for want of a value.
  return condition.empty() ||
         located(*this, "if", [&] { return evaluate(condition.value(), names).holds(); });
}

value element::get(pugi::xml_attribute attribute, const scope& names) const {
  return located(*this, attribute.name(), [&] { return interpolate(attribute.value(), names); });
}

std::string element::text(const char* attribute, const scope& names) const {
  return located(*this, attribute,
                 [&] { return interpolate(node.attribute(attribute).value(), names).text(); });
}

std::string element::required(const char* attribute, const scope& names) const {
  std::string found = text(attribute, names);
  if (found.empty()) fail(fmt::format("<{}> needs '{}'", tag(), attribute));
  return found;
}

std::vector<value> element::list(const char* attribute, const scope& names) const {
  // Expressions are worked out before the split, so one that gives "a b" adds two items.
  return located(*this, attribute, [&] { return split_list(text(attribute, names)); });
}

std::string element::content(const scope& names) const {
  return located(*this, "the text", [&] { return interpolate(node.value(), names).text(); });
}

std::vector<double> element::numbers(const char* attribute, std::size_t count,
                                     const scope& names) const {
  const std::vector<value> items = list(attribute, names);
  // NaN fails this comparison too. The limit also keeps the cast in whole_number within the range
  // of an int.
  const auto is_sound = [](const value& item) {
    return item.is_number() && std::abs(item.number()) <= largest_number;
  };
  if (items.size() != count || !std::ranges::all_of(items, is_sound)) {
    fail(fmt::format("'{}' needs {} number{}, not \"{}\"", attribute, count, count == 1 ? "" : "s",
                     text(attribute, names)));
  }
  std::vector<double> found;
  found.reserve(items.size());
  for (const value& item : items) found.push_back(item.number());
  return found;
}

double element::number(const char* attribute, double fallback, const scope& names) const {
  // An attribute that works out to empty text gets the fallback, just like an absent one.
  return text(attribute, names).empty() ? fallback : numbers(attribute, 1, names)[0];
}

int element::whole_number(const char* attribute, int fallback, const scope& names) const {
  const double found = number(attribute, fallback, names);
  if (found != std::floor(found)) fail(fmt::format("'{}' needs a whole number", attribute));
  return static_cast<int>(found);
}

void element::allow_only(std::initializer_list<std::string_view> attributes) const {
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string_view name = attribute.name();
    if (name != "if" && std::ranges::find(attributes, name) == attributes.end()) {
      fail(fmt::format("<{}> has no attribute '{}'", tag(), name));
    }
  }
}

std::string element::place() const {
  return fmt::format("{}:{}", file->path.string(), file->line_at(node.offset_debug()));
}

void element::fail(const std::string& reason) const { throw error(place() + ": " + reason); }

}  // namespace quorbel::bake
