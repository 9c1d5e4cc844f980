#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/literal.h"
#include "engine/object.h"

namespace quorbel {

// The passes of a frame that visit only the objects that take part in them.
enum class phase : std::uint8_t { answers, begin_step, step, contacts, end_step, draw_step };
inline constexpr int phase_count = 6;

// How an object sits in the cell that a room's panel marks for it.
enum class anchor : std::uint8_t {
  corner,  // its top-left corner in the cell's
  floor,   // standing on the cell's bottom; centred, unless it is a whole number of tiles wide
  centre,  // its centre in the cell's
  run,     // as corner, but neighbours in a row become one object, with their count as its xscale
};

struct setting_rule {
  virtual ~setting_rule() = default;
  virtual void apply(instance& target, const literal& value) const = 0;

  std::string_view name;
};

struct contact_rule {
  virtual ~contact_rule() = default;
  virtual void hear(world& w, instance& hearer, instance& other) const = 0;

  const family_key* others = nullptr;
};

// All that the engine knows of a type. Made once, from the type's registration and describe().
struct object_type {
  std::string_view name;
  family_key key;
  std::array<std::uint16_t, max_family_depth> lineage{};  // its families, outermost first
  std::array<bool, phase_count> takes_part{};
  std::unique_ptr<instance> (*construct)() = nullptr;  // null for a family that is only that

  sprite_id sprite;
  box mask;
  anchor sits = anchor::corner;
  bool has_depth = false;
  int depth = 0;
  bool persistent = false;
  std::vector<std::shared_ptr<const setting_rule>> settings;
  std::vector<std::shared_ptr<const contact_rule>> contacts;

  // An object with the type's defaults, in no world yet.
  std::unique_ptr<instance> make() const;
  const setting_rule* find_setting(std::string_view setting) const;
};

// Every registered type, the family of all objects first.
const std::vector<std::unique_ptr<object_type>>& object_types();

// Null for an unknown name.
const object_type* find_object_type(std::string_view name);

// Called by QUORBEL_OBJECT while the program starts.
bool register_object_type(std::string_view name, family_key& key, const family_key& parent,
                          void (*describe)(object_type&));

}  // namespace quorbel
