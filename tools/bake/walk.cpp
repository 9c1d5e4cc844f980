/*
 * Walks a tree of elements, carrying out its loops, names and conditions, and passes the rest to
 * the visitor. All functions share one scope used as a stack: names are pushed at the end, and
 * whoever opened a level cuts it back to the size it had.
 */
#include "bake/walk.h"

#include <fmt/core.h>

namespace quorbel::bake {
namespace {

bool is_condition(pugi::xml_attribute attribute) {
  return std::string_view(attribute.name()) == "if";
}

void walk_each(const element& each, scope& names, const visitor& visit) {
  std::vector<std::pair<std::string, std::vector<value>>> lists;
  for (const pugi::xml_attribute attribute : each.node.attributes()) {
    if (is_condition(attribute)) continue;
    // The lists are worked out before any loop name is pushed, so one list cannot use another's
    // current item.
    lists.emplace_back(attribute.name(), each.list(attribute.name(), names));
    if (lists.back().second.size() != lists.front().second.size()) {
      each.fail(fmt::format("'{}' has {} items but '{}' has {}", lists.front().first,
                            lists.front().second.size(), lists.back().first,
                            lists.back().second.size()));
    }
  }
  if (lists.empty()) each.fail("<each> needs a list");

  const std::size_t outer = names.size();
  for (std::size_t turn = 0; turn < lists.front().second.size(); ++turn) {
    for (const auto& [name, items] : lists) names.emplace_back(name, items[turn]);
    // The condition is tested on each turn because it may use that turn's items, which is why walk
    // does not test it for <each>.
    if (each.is_wanted(names)) walk_children(each, names, visit);
    keep_names(names, outer);
  }
}

void walk_let(const element& let, scope& names, const visitor& visit) {
  for (const pugi::xml_attribute attribute : let.node.attributes()) {
    // Names are pushed one at a time, so an attribute can use those before it.
    if (!is_condition(attribute)) names.emplace_back(attribute.name(), let.get(attribute, names));
  }
  walk_children(let, names, visit);
}

}  // namespace

void walk(const element& item, scope& names, const visitor& visit) {
  if (item.tag() == "each") {
    walk_each(item, names, visit);
  } else if (!item.is_wanted(names)) {
    return;
  } else if (item.tag() == "let") {
    walk_let(item, names, visit);
  } else {
    visit(item);
  }
}

void walk_children(const element& parent, scope& names, const visitor& visit) {
  const std::size_t outer = names.size();
  for (const element& child : parent.children()) walk(child, names, visit);
  keep_names(names, outer);
}

void keep_names(scope& names, std::size_t count) {
  // erase is used because resize would need a value that can be built from nothing.
  names.erase(names.begin() + static_cast<std::ptrdiff_t>(count), names.end());
}

}  // namespace quorbel::bake
