/*
 * Writes a picture so that it repeats across its edges. collect_shapes takes groups apart into
 * single shapes, each wrapped in copies of its groups, and wrapped_svg defines each shape once and
 * places it by reference at every shift.
 */
#include "bake/wrap.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

#include "bake/expander.h"

namespace quorbel::bake {
namespace {

// These work on a group's picture as a whole, so such a group cannot be taken apart.
constexpr std::array whole_group_effects = {"opacity", "filter", "mask", "clip-path"};

// The group's own style, and the rules that name one of its classes.
std::string rules_for(pugi::xml_node group, std::string_view styles) {
  std::string rules = group.attribute("style").value();
  std::istringstream classes(group.attribute("class").value());
  for (std::string name; classes >> name;) {
    const std::string selector = '.' + name;
    // The search is by plain text, so ".a" also finds ".ab". Extra rules can only keep a group
    // whole.
    for (auto at = styles.find(selector); at != std::string_view::npos;
         at = styles.find(selector, at + 1)) {
      rules += styles.substr(at, styles.find('}', at) - at);
    }
  }
  return rules;
}

bool can_take_apart(pugi::xml_node node, std::string_view styles) {
  // A group with an id stays whole, since its attributes are copied round every shape and the id
  // would be repeated.
  if (std::string_view(node.name()) != "g" || !node.attribute("id").empty()) return false;
  const std::string rules = rules_for(node, styles);
  return std::ranges::none_of(whole_group_effects, [&](const char* effect) {
    return !node.attribute(effect).empty() || rules.find(effect) != std::string::npos;
  });
}

// Each shape as text, inside copies of the groups round it.
void collect_shapes(pugi::xml_node parent, std::vector<pugi::xml_node>& groups,
                    std::string_view styles, std::vector<std::string>& shapes) {
  for (const pugi::xml_node node : parent) {
    if (can_take_apart(node, styles)) {
      groups.push_back(node);
      collect_shapes(node, groups, styles, shapes);
      groups.pop_back();
      continue;
    }
    pugi::xml_document shape;
    pugi::xml_node inner = shape;
    // groups runs from the outermost in, so a shape two groups deep comes out as a group in a
    // group with the shape inside.
    for (const pugi::xml_node group : groups) {
      inner = inner.append_child("g");
      for (const pugi::xml_attribute attribute : group.attributes()) inner.append_copy(attribute);
    }
    inner.append_copy(node);
    shapes.push_back(inner_xml(shape));
  }
}

std::vector<int> shifts(int period) {
  return period == 0 ? std::vector{0} : std::vector{-period, 0, period};
}

}  // namespace

std::string wrapped_svg(pugi::xml_node body, int period_x, int period_y, std::string_view styles) {
  std::vector<pugi::xml_node> groups;
  std::vector<std::string> shapes;
  collect_shapes(body, groups, styles, shapes);

  std::string svg;
  for (std::size_t index = 0; index < shapes.size(); ++index) {
    svg += fmt::format(R"(<defs><g id="_{}">{}</g></defs>)", index, shapes[index]);
    // All copies of one shape are placed before the next shape, which keeps the painting order.
    // With both periods set there are nine, with one there are three.
    for (const int y : shifts(period_y)) {
      for (const int x : shifts(period_x)) {
        svg += fmt::format(R"(<use href="#_{}" x="{}" y="{}"/>)", index, x, y);
      }
    }
  }
  return svg;
}

}  // namespace quorbel::bake
