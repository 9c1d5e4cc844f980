/*
 * Checks names that drawings declare and refuses one that is already taken. Sprites, fonts and
 * mirrors all enter the same map, so a mirror also clashes with a font of its name.
 */
#include "bake/names.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace quorbel::bake {

std::string plain_name(const declaration& declared, const char* attribute) {
  std::string name = declared.source.text(attribute, declared.names);
  const auto is_plain = [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '_' || c == '-';
  };
  // An empty name passes, which `enter` below takes to mean that there is no mirror.
  if (!std::ranges::all_of(name, is_plain)) {
    declared.source.fail(
        fmt::format("'{}' cannot be \"{}\": use letters, digits and _", attribute, name));
  }
  return name;
}

void name_register::enter(const drawing& art) {
  for (const auto* declarations : {&art.sprites(), &art.fonts()}) {
    for (const declaration& declared : *declarations) {
      enter(declared.source.required("name", declared.names), declared.source);
      const std::string mirror = plain_name(declared, "mirror");
      if (!mirror.empty()) enter(mirror, declared.source);
    }
  }
}

void name_register::enter(const std::string& name, const element& source) {
  // `emplace` keeps the earlier entry, whose place the message gives.
  const auto [first, is_new] = taken_.emplace(name, source);
  if (!is_new) source.fail(fmt::format("'{}' is already at {}", name, first->second.place()));
}

}  // namespace quorbel::bake
