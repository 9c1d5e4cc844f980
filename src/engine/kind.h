#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/object_type.h"

namespace quorbel {

// What a type says of itself, on top of what its parent said:
//
//   void spring::describe(kind<spring>& k) {
//     k.sprite("spr_spring"_sprite).sits(anchor::floor);
//     k.setting("delay", &spring::delay, 0, 10);
//     k.contact(&spring::touch);
//   }
//   QUORBEL_OBJECT(spring);
//
// A setting's default is its field's initial value. The field may belong to any base of T.
template <class T>
class kind {
 public:
  explicit kind(object_type& type) : type_(&type) {}

  kind& sprite(sprite_id first) { return type_->sprite = first, *this; }

  // A collision box of its own from the top-left corner, as a marker or a sensor needs.
  kind& area(int width, int height) { return type_->mask = {0, 0, width - 1, height - 1}, *this; }

  kind& sits(anchor how) { return type_->sits = how, *this; }

  // The depth at which a room places it, unless the room says otherwise.
  kind& depth(int placed) { return type_->has_depth = true, type_->depth = placed, *this; }

  // It outlives its room.
  kind& persistent() { return type_->persistent = true, *this; }

  template <class Owner>
  kind& setting(std::string_view name, bool Owner::*field) {
    return parsed_setting(name, field, [](const literal& value) { return value.flag(); });
  }

  template <class Owner>
  kind& setting(std::string_view name, int Owner::*field, int low, int high) {
    return parsed_setting(name, field,
                          [=](const literal& value) { return value.whole_number(low, high); });
  }

  template <class Owner>
  kind& setting(std::string_view name, double Owner::*field, double low, double high) {
    return parsed_setting(name, field,
                          [=](const literal& value) { return value.number(low, high); });
  }

  template <class Owner>
  kind& setting(std::string_view name, std::string Owner::*field) {
    return parsed_setting(name, field, [](const literal& value) { return value.text; });
  }

  // One of a few words, each standing for a value.
  template <class Owner, class Value>
  kind& choice(std::string_view name, Value Owner::*field,
               std::initializer_list<std::pair<std::string_view, std::type_identity_t<Value>>> of) {
    return parsed_setting(name, field, [words = std::vector(of)](const literal& value) {
      std::string known;
      for (const auto& [word, meaning] : words) {
        if (word == value.text) return meaning;
        known.append(" ").append(word);
      }
      refuse("\"" + value.text + "\" is none of" + known);
    });
  }

  // `parse` turns the literal into the field's value, or calls refuse().
  template <class Owner, class Value, class Parse>
  kind& parsed_setting(std::string_view name, Value Owner::*field, Parse parse) {
    struct rule final : setting_rule {
      rule(Value Owner::*f, Parse p) : member(f), read(std::move(p)) {}
      void apply(instance& target, const literal& value) const override {
        static_cast<T&>(target).*member = read(value);
      }
      Value Owner::*member;
      Parse read;
    };
    auto made = std::make_shared<rule>(field, std::move(parse));
    made->name = name;
    type_->settings.push_back(std::move(made));
    return *this;
  }

  // The handler hears of each member of Other that overlaps the object, in every frame of it.
  template <class Owner, class Other>
  kind& contact(void (Owner::*handler)(world&, Other&)) {
    struct rule final : contact_rule {
      void hear(world& w, instance& hearer, instance& other) const override {
        (static_cast<T&>(hearer).*member)(w, static_cast<Other&>(other));
      }
      void (Owner::*member)(world&, Other&) = nullptr;
    };
    auto made = std::make_shared<rule>();
    made->member = handler;
    made->others = &family_of<std::remove_const_t<Other>>;
    type_->contacts.push_back(std::move(made));
    return *this;
  }

 private:
  object_type* type_;
};

namespace detail {

template <class Handler, class Default>
constexpr bool overridden(Handler /*own*/, Default /*inherited*/) {
  return !std::is_same_v<Handler, Default>;
}

template <class T>
void describe_type(object_type& type) {
  static_assert(std::is_same_v<typename T::family, T>, "a type T derives from object<T, ...>");
  if constexpr (std::is_default_constructible_v<T>) {
    type.construct = []() -> std::unique_ptr<instance> { return std::make_unique<T>(); };
  }
  if constexpr (kind<T> own(type); requires { T::describe(own); }) T::describe(own);
  type.takes_part = {overridden(&T::on_answer, &instance::on_answer),
                     overridden(&T::begin_step, &instance::begin_step),
                     overridden(&T::step, &instance::step),
                     !type.contacts.empty(),
                     overridden(&T::end_step, &instance::end_step),
                     overridden(&T::draw_step, &instance::draw_step)};
}

}  // namespace detail
}  // namespace quorbel

// Registers a type or a family under its own name. It stands once, in a source file.
#define QUORBEL_OBJECT(name)                                                            \
  [[maybe_unused]] static const bool name##_registered = quorbel::register_object_type( \
      #name, quorbel::family_of<name>, quorbel::family_of<name::parent_family>,         \
      &quorbel::detail::describe_type<name>)
