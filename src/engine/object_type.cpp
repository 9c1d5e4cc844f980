/*
 * Turns the registrations gathered while the program starts into a fixed table of object types,
 * and makes instances from it. Registering only stores names and addresses. The first call of
 * object_types() sorts them and derives each type from a copy of its parent, so a registration has
 * to come before that call to be in the table.
 */
#include "engine/object_type.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quorbel {
namespace {

struct registration {
  std::string_view name;
  family_key* key;
  const family_key* parent;
  void (*describe)(object_type&);
};

using type_list = std::vector<std::unique_ptr<object_type>>;

// A static inside the function exists on first use, so registrations may come from initialisers
// that run in any order.
std::vector<registration>& registrations() {
  static std::vector<registration> all;
  return all;
}

void derive(type_list& types, const registration& own) {
  const object_type& parent = *own.parent->type;
  // The root is at level 0 and lineage has max_family_depth slots, so the deepest level allowed is
  // one less than that.
  const auto level = static_cast<std::uint16_t>(parent.key.level + 1);
  if (level == max_family_depth) {
    throw std::logic_error(std::string(own.name) + " lies too many families deep");
  }
  // The copy hands down the parent's defaults, rules and lineage, and describe() then changes what
  // differs.
  auto type = std::make_unique<object_type>(parent);
  type->name = own.name;
  type->key = {static_cast<std::uint16_t>(family_key::unregistered + types.size()), level,
               type.get()};
  type->lineage.at(level) = type->key.index;
  // The copied function would build the parent's class. A type whose describe() sets none stays a
  // family, which make() refuses.
  type->construct = nullptr;
  own.describe(*type);
  *own.key = type->key;
  // Only the pointer moves, so the address already stored in the key stays good.
  types.push_back(std::move(type));
}

// Registrations arrive in the linker's order. Types are made parents first, then by name.
type_list build_types() {
  type_list types;
  object_type& root = *types.emplace_back(std::make_unique<object_type>());
  root.name = "instance";
  root.key = family_of<instance> = {0, 0, &root};

  std::vector<registration> waiting = registrations();
  std::sort(waiting.begin(), waiting.end(),
            [](const registration& a, const registration& b) { return a.name < b.name; });
  const auto twin = std::adjacent_find(
      waiting.begin(), waiting.end(),
      [](const registration& a, const registration& b) { return a.name == b.name; });
  if (twin != waiting.end())
    throw std::logic_error("two types are named " + std::string(twin->name));

  // A parent made earlier in the same round counts. If "a" descends from "b", round one makes "b"
  // and round two makes "a". A round that makes nothing can never be followed by one that does.
  while (!waiting.empty()) {
    for (const registration& each : waiting) {
      if (each.parent->type != nullptr) derive(types, each);
    }
    const auto is_made = [](const registration& each) { return each.key->type != nullptr; };
    if (std::erase_if(waiting, is_made) == 0) {
      throw std::logic_error(std::string(waiting.front().name) + "'s parent is not registered");
    }
  }
  return types;
}

}  // namespace

std::unique_ptr<instance> object_type::make() const {
  if (construct == nullptr) refuse(std::string(name) + " is a family, not a type of its own");
  std::unique_ptr<instance> made = construct();
  made->type_ = this;
  // What the constructor chose stands unless the type names its own.
  if (sprite) made->sprite = sprite;
  if (!mask.empty()) made->mask = mask;
  return made;
}

const setting_rule* object_type::find_setting(std::string_view setting) const {
  // A type's own rule comes after its parent's, and replaces it.
  const auto found = std::find_if(settings.rbegin(), settings.rend(),
                                  [setting](const auto& rule) { return rule->name == setting; });
  return found == settings.rend() ? nullptr : found->get();
}

const type_list& object_types() {
  static const type_list types = build_types();
  return types;
}

const object_type* find_object_type(std::string_view name) {
  for (const auto& type : object_types()) {
    if (type->name == name) return type.get();
  }
  return nullptr;
}

bool register_object_type(std::string_view name, family_key& key, const family_key& parent,
                          void (*describe)(object_type&)) {
  registrations().push_back({name, &key, &parent, describe});
  return true;
}

// A descendant copies its family's index at the family's level, so one comparison is enough at any
// distance.
bool in_family(const instance& candidate, const family_key& family) {
  return candidate.type().lineage[family.level] == family.index;
}

}  // namespace quorbel
