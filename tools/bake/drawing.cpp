/*
 * Parses an art file with the files it includes, and sorts what stands at their top level by kind.
 * Reading goes depth first in document order, and one scope is passed by reference through the
 * includes, so a part must come before a top-level <put> that uses it. Sprites, fonts and
 * definitions stay unexpanded, each with a copy of the names in force at its place.
 */
#include "bake/drawing.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/walk.h"

namespace quorbel::bake {

drawing::drawing(const fs::path& file) : drawing(file, read_file(file.lexically_normal())) {}

// The unnamed sheet exists from the start, so styles_for can use at("") even when no file has a
// <style>.
drawing::drawing(const fs::path& file, std::string contents) : sheets_{{"", ""}} {
  scope names;
  read(std::make_unique<source_file>(file.lexically_normal(), std::move(contents)), names, false);
}

// The names that a file gives at its top level stay in force for the file that includes it.
void drawing::read(std::unique_ptr<source_file> file, scope& names, bool included) {
  // The file is stored before its children are walked, so one that includes itself, directly or in
  // a ring, is found in files_ and not read again. Elements keep a raw pointer to it, which stays
  // good when files_ grows because the file is held by unique_ptr.
  files_.push_back(std::move(file));
  for (const element& child : files_.back()->root().children()) {
    walk(child, names, [&](const element& item) { take(item, names, included); });
  }
}

void drawing::take(const element& item, scope& names, bool included) {
  const std::string_view tag = item.tag();
  if (tag == "include") {
    include(item, names);
  } else if (tag == "put") {
    if (!included) put(item, names);
  } else if (tag == "style") {
    item.allow_only({"id", "type"});
    std::string& sheet = sheets_[item.text("id", names)];
    // The text is taken raw, so the braces of CSS are not read as expressions. Blocks with the
    // same id add up.
    for (const pugi::xml_node text : item.node) sheet += text.value();
  } else if (tag == "part") {
    parts_[item.required("id", names)] = item;
  } else if (tag == "defs") {
    definitions_.push_back({item, names});
  } else if (tag == "sprite" || tag == "font") {
    // An included file lends its parts, styles, definitions and names, but its own sprites and
    // fonts are passed over.
    if (!included) (tag == "font" ? fonts_ : sprites_).push_back({item, names});
  } else if (!tag.empty() && tag != "title" && tag != "desc") {
    item.fail(fmt::format("<{}> cannot stand outside a sprite, a part or <defs>", tag));
  }
}

void drawing::include(const element& item, scope& names) {
  item.allow_only({"href"});
  const fs::path file =
      (item.file->path.parent_path() / item.required("href", names)).lexically_normal();
  std::error_code unreadable;  // a name too long for the system, say, is a file that is not there
  if (!fs::is_regular_file(file, unreadable)) item.fail("there is no file " + file.string());
  const bool is_new = std::ranges::none_of(files_, [&](auto& seen) { return seen->path == file; });
  if (is_new) read(std::make_unique<source_file>(file), names, true);
}

// At the top level a part declares sprites, which lets several files share one list of them.
void drawing::put(const element& item, const scope& names) {
  const std::string id = item.required("part", names);
  const element& declarer = part(id, item);
  scope inner = names;
  for (const pugi::xml_attribute argument : item.node.attributes()) {
    const std::string_view name = argument.name();
    if (name == "part" || name == "if") continue;
    if (name == "id" || !declarer.has(argument.name())) {
      item.fail(fmt::format("part '{}' has no parameter '{}'", id, name));
    }
    // Arguments are worked out with the caller's names, so one argument cannot refer to another.
    inner.emplace_back(name, item.get(argument, names));
  }
  for (const pugi::xml_attribute parameter : declarer.node.attributes()) {
    const std::string_view name = parameter.name();
    if (name == "id" || name == "if" || item.has(parameter.name())) continue;
    // A default is worked out with `inner`, so it may use the arguments and the defaults before
    // it.
    inner.emplace_back(name, declarer.get(parameter, inner));
  }
  walk_children(declarer, inner, [&](const element& child) {
    if (child.tag().empty()) return;
    if (child.tag() != "sprite") child.fail("a part put at the top level may hold only sprites");
    sprites_.push_back({child, inner});
  });
}

const element& drawing::part(const std::string& id, const element& user) const {
  const auto found = parts_.find(id);
  if (found == parts_.end()) user.fail(fmt::format("unknown part '{}'", id));
  return found->second;
}

std::string drawing::styles_for(const declaration& user) const {
  std::string styles = sheets_.at("");
  for (const value& id : user.source.list("sheet", user.names)) {
    if (id.text().empty()) continue;
    const auto found = sheets_.find(id.text());
    if (found == sheets_.end()) user.source.fail(fmt::format("unknown sheet '{}'", id.text()));
    styles += '\n' + found->second;
  }
  return styles;
}

std::vector<fs::path> drawing::files() const {
  std::vector<fs::path> paths;
  for (const auto& file : files_) paths.push_back(file->path);
  return paths;
}

}  // namespace quorbel::bake
