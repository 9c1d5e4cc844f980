#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/instance.h"

namespace quorbel {

// What a type says of itself, in `static void describe(kind<T>&)`: see engine/kind.h.
template <class T>
class kind;

// The base of every object type T. Its parent is a family that it joins, and whose fields,
// handlers, settings and contacts it takes over.
//
//   struct crates : object<crates, platforms> { ... };
//   struct crate : object<crate, crates> { ... };
template <class T, class Parent = instance>
struct object : Parent {
  using family = T;
  using parent_family = typename Parent::family;
  using Parent::Parent;

  std::unique_ptr<instance> clone() const override {
    if constexpr (std::is_abstract_v<T>) {
      return nullptr;
    } else {
      return std::make_unique<T>(static_cast<const T&>(*this));
    }
  }

  bool take_value_of(const instance& other) override {
    if constexpr (std::is_abstract_v<T>) {
      return false;
    } else {
      if (typeid(other) != typeid(T)) return false;
      static_cast<T&>(*this) = static_cast<const T&>(other);
      return true;
    }
  }
};

// How deep families may nest, counting the one that holds everything.
inline constexpr int max_family_depth = 7;

// A type's place among the families, filled in when the types are first used. The family of a type
// that was never registered stays empty.
struct family_key {
  static constexpr std::uint16_t unregistered = 1;

  std::uint16_t index = unregistered;
  std::uint16_t level = 0;
  const object_type* type = nullptr;
};

template <class T>
inline family_key family_of;

// Whether the object is of this type or in its family.
bool in_family(const instance& candidate, const family_key& family);

template <class T>
bool is(const instance& candidate) {
  return in_family(candidate, family_of<T>);
}

// The object as a T, or null if it is null or something else.
template <class T>
T* as(instance* candidate) {
  return candidate != nullptr && is<T>(*candidate) ? static_cast<T*>(candidate) : nullptr;
}

template <class T>
const T* as(const instance* candidate) {
  return candidate != nullptr && is<T>(*candidate) ? static_cast<const T*>(candidate) : nullptr;
}

}  // namespace quorbel
