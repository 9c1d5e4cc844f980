/*
 * Turns the art's own markup into plain SVG by walking a source tree and appending to an output
 * tree. A <put> becomes a <g> holding the part's expanded children, with its parameters added to
 * the names in force while they are emitted. Around a finished body, svg_document then adds the
 * styles and those definitions which the text may refer to, found by searching the expanded text
 * itself.
 */
#include "bake/expander.h"

#include <fmt/core.h>

#include <algorithm>
#include <list>
#include <set>
#include <sstream>

#include "bake/attribute_faults.h"
#include "bake/walk.h"

namespace quorbel::bake {
namespace {

// Parts that put each other would recurse until the stack ran out; the 65th nested put fails
// instead.
constexpr int deepest_put = 64;

// A renderer skips what it does not know, which would hide a slip of the pen.
bool is_known_element(std::string_view tag) {
  static const std::set<std::string_view> tags = {
      "circle", "clipPath", "defs",  "desc",    "ellipse", "filter",   "g",
      "glyph",  "letter",   "line",  "marker",  "mask",    "path",     "linearGradient",
      "rect",   "stop",     "style", "pattern", "polygon", "polyline", "radialGradient",
      "svg",    "symbol",   "text",  "title",   "tspan",   "use"};
  return tags.contains(tag) || tag.starts_with("fe");
}

bool is_group_attribute(std::string_view name) {
  static const std::set<std::string_view> attributes = {
      "class",  "color",       "display",        "filter",         "id",        "mask",
      "style",  "opacity",     "paint-order",    "fill",           "transform", "visibility",
      "stroke", "text-anchor", "letter-spacing", "shape-rendering"};
  return attributes.contains(name) || name.starts_with("fill-") || name.starts_with("stroke-") ||
         name.starts_with("clip-") || name.starts_with("font-");
}

class expander {
 public:
  expander(const drawing& art, scope names) : art_(art), names_(std::move(names)) {}

  void children(const element& parent, pugi::xml_node out) {
    walk_children(parent, names_, [&](const element& item) { emit(item, out); });
  }

  void emit(const element& item, pugi::xml_node out) {
    if (item.tag().empty()) {
      emit_text(item, out);
    } else if (item.tag() == "put") {
      emit_part(item, out.append_child("g"));
    } else if (item.tag() == "style") {
      // A style is copied as it stands, because the braces of CSS would otherwise be read as
      // expressions.
      out.append_copy(item.node);
    } else if (is_known_element(item.tag())) {
      const pugi::xml_node copy = out.append_child(item.node.name());
      for (const pugi::xml_attribute attribute : item.node.attributes()) {
        copy_attribute(item, attribute, copy);
      }
      children(item, copy);
    } else {
      item.fail(fmt::format("<{}> is unknown, or cannot stand here", item.tag()));
    }
  }

 private:
  void emit_text(const element& item, pugi::xml_node out) const {
    const std::string_view holder = out.name();
    // Text is kept only inside <text> and <tspan>. Elsewhere it is dropped, and with it the blanks
    // that indent the source.
    if (holder != "text" && holder != "tspan") return;
    out.append_child(pugi::node_pcdata).set_value(item.content(names_).c_str());
  }

  void copy_attribute(const element& item, pugi::xml_attribute attribute,
                      pugi::xml_node out) const {
    const std::string_view name = attribute.name();
    if (name == "if") return;
    // The parser lets an element repeat an attribute, so the check is made here, against what has
    // been copied so far.
    if (!out.attribute(attribute.name()).empty())
      item.fail(fmt::format("'{}' is given twice", name));
    // `char` is taken raw, so that a brace can be given as the character itself.
    const std::string text =
        name == "char" ? attribute.value() : item.text(attribute.name(), names_);
    if (const std::string fault = fault_in_attribute(name, text); !fault.empty()) item.fail(fault);
    out.append_attribute(attribute.name()).set_value(text.c_str());
  }

  void emit_part(const element& put, pugi::xml_node group) {
    const std::string id = put.required("part", names_);
    const element& part = art_.part(id, put);
    if (++depth_ > deepest_put) put.fail(fmt::format("part '{}' puts itself without end", id));
    // Text and comments have no name, so a <put> may hold those; an element inside it is a fault.
    if (!put.node.find_child([](auto child) { return *child.name() != '\0'; }).empty()) {
      put.fail("<put> cannot hold anything");
    }

    // Arguments gather in a scope of their own and join names_ only after the loop, so each is
    // worked out with the caller's names alone. With x = 1 outside, x="2" y="{x}" gives y = 1.
    scope arguments;
    for (const pugi::xml_attribute attribute : put.node.attributes()) {
      const std::string_view name = attribute.name();
      if (name == "part" || name == "if") continue;
      // A declared parameter comes before a group attribute of the same name. If the part declares
      // `fill`, a `fill` on the put goes to the parameter and is not written on the <g>. `id` goes
      // to the <g> even though the part has one too.
      if (name != "id" && part.has(attribute.name())) {
        arguments.emplace_back(name, put.get(attribute, names_));
      } else if (is_group_attribute(name)) {
        copy_attribute(put, attribute, group);
      } else {
        put.fail(fmt::format("part '{}' has no parameter '{}'", id, name));
      }
    }

    const std::size_t outer = names_.size();
    names_.insert(names_.end(), arguments.begin(), arguments.end());
    for (const pugi::xml_attribute parameter : part.node.attributes()) {
      const std::string_view name = parameter.name();
      if (name == "id" || name == "if" || put.has(parameter.name())) continue;
      // Each default is added at once, so the next one can use it, along with the arguments and
      // the caller's names.
      names_.emplace_back(name, part.get(parameter, names_));
    }
    children(part, group);
    keep_names(names_, outer);
    --depth_;
  }

  const drawing& art_;
  scope names_;
  int depth_ = 0;
};

// Whether `text` may refer to this node or to one inside it.
bool may_refer_to(std::string_view text, pugi::xml_node node) {
  // An id may hold an expression, so only what comes before its first brace is looked for:
  // "glow{i}" is sought as "#glow". This can match too much, as "#glow" also occurs in "#glower",
  // but it does not miss a reference.
  const std::string id = node.attribute("id").value();
  const std::string_view tag = node.name();
  // What a put will hold is not known before it is expanded, and a style can apply without being
  // named, so both count as referred to.
  if (tag == "put" || tag == "style") return true;
  if (!id.empty() && text.find('#' + id.substr(0, id.find('{'))) != std::string_view::npos) {
    return true;
  }
  return std::any_of(node.begin(), node.end(),
                     [&](pugi::xml_node child) { return may_refer_to(text, child); });
}

// Only the definitions in use are expanded, since the others may need names that this sprite
// lacks. They come out last first, because a renderer takes the first of an id.
std::string definitions_for(const drawing& art, const scope& names, std::string users) {
  struct definition {
    declaration declared;
    std::string svg;
  };
  std::list<definition> all;
  for (const declaration& block : art.definitions()) {
    // Lookup starts from the back, so the sprite's names, added last, hide those of the block.
    scope in_force = block.names;
    in_force.insert(in_force.end(), names.begin(), names.end());
    // The lists that a block is repeated over are its own, whatever the sprite calls its lists.
    if (block.source.node.parent() != block.source.file->root().node) {
      // Adding the block's names again puts them on top. For a block repeated with i = 1 and a
      // sprite where i = 2, the scope holds 1, 2, 1 and lookup finds 1.
      in_force.insert(in_force.end(), block.names.begin(), block.names.end());
    }
    walk_children(block.source, in_force, [&](const element& item) {
      if (!item.tag().empty()) all.push_front({{item, in_force}, {}});
    });
  }

  // A definition may refer to another, so its expanded text joins `users` and the search goes on
  // until a pass adds nothing. If the body names a mask and the mask names a gradient, the
  // gradient is found once the mask is expanded. Text in `svg` marks an entry as done, so none is
  // expanded twice.
  for (bool grew = true; grew;) {
    grew = false;
    for (auto& [declared, svg] : all) {
      if (!svg.empty() || !may_refer_to(users, declared.source.node)) continue;
      pugi::xml_document expanded;
      expander(art, declared.names).emit(declared.source, expanded);
      svg = inner_xml(expanded);
      users += svg;
      grew = true;
    }
  }

  std::string used;
  for (const definition& entry : all) used += entry.svg;
  return used;
}

}  // namespace

void expand_children(const drawing& art, const element& parent, scope names, pugi::xml_node out) {
  expander(art, std::move(names)).children(parent, out);
}

std::string svg_document(const drawing& art, const scope& names, const std::string& styles,
                         const std::string& body) {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      R"(overflow="visible"><style><![CDATA[{}]]></style>{}<defs>{}</defs></svg>)",
      styles, body, definitions_for(art, names, styles + body));
}

std::string inner_xml(pugi::xml_node parent) {
  std::ostringstream text;
  // Raw format adds no indentation or line breaks, which could show up as spaces inside <text>.
  for (const pugi::xml_node child : parent) child.print(text, "", pugi::format_raw);
  return std::move(text).str();
}

}  // namespace quorbel::bake
