#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Code names a picture, a font or a sound by a literal: "spr_spring"_sprite, "snd_jump"_sound. The
// id is a hash of the name, so new content recompiles nothing. Every literal in the program also
// enters a list, which the checks hold against the baked content.

namespace quorbel {

enum class asset_kind : std::uint8_t { sprite, font, sound };

constexpr std::uint32_t hash_name(std::string_view name) {
  std::uint32_t hash = 2166136261U;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
  return hash;
}

// The default id names nothing.
template <asset_kind Kind>
struct asset_id {
  std::uint32_t hash = 0;

  constexpr explicit operator bool() const { return hash != 0; }
  bool operator==(const asset_id&) const = default;
};

using sprite_id = asset_id<asset_kind::sprite>;
using font_id = asset_id<asset_kind::font>;
using sound_id = asset_id<asset_kind::sound>;

struct named_asset {
  asset_kind kind;
  std::string_view name;
};

// Every asset that a literal in this program names.
const std::vector<named_asset>& assets_named_in_code();

namespace detail {

template <std::size_t Size>
struct literal_name {
  char text[Size]{};

  constexpr literal_name(const char (&name)[Size]) {
    for (std::size_t i = 0; i < Size; ++i) text[i] = name[i];
  }
  constexpr std::string_view view() const { return {text, Size - 1}; }
};

bool note_asset(asset_kind kind, std::string_view name);

template <asset_kind Kind, literal_name Name>
inline const bool noted = note_asset(Kind, Name.view());

template <asset_kind Kind, literal_name Name>
constexpr asset_id<Kind> noted_id() {
  static_cast<void>(&noted<Kind, Name>);
  constexpr asset_id<Kind> id{hash_name(Name.view())};
  return id;
}

}  // namespace detail

template <detail::literal_name Name>
constexpr sprite_id operator""_sprite() {
  return detail::noted_id<asset_kind::sprite, Name>();
}

template <detail::literal_name Name>
constexpr font_id operator""_font() {
  return detail::noted_id<asset_kind::font, Name>();
}

template <detail::literal_name Name>
constexpr sound_id operator""_sound() {
  return detail::noted_id<asset_kind::sound, Name>();
}

}  // namespace quorbel
