#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/geometry.h"

namespace quorbel {

// clang-format off
enum class key : std::uint8_t {
  left, right, up, down, space, enter, escape, backspace, tab, shift,
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  other,
};

// Face buttons go by position: 1 bottom, 2 right, 3 left, 4 top.
enum class pad_button : std::uint8_t {
  face1, face2, face3, face4, left, right, up, down,
  left_shoulder, right_shoulder, left_trigger, right_trigger, start, select,
  left_stick, right_stick,
};
// clang-format on

inline constexpr int max_pads = 12;
inline constexpr int max_touches = 6;

template <class Button>
struct button_set {
  std::uint64_t bits = 0;

  static constexpr std::uint64_t bit(Button b) { return 1ULL << static_cast<unsigned>(b); }
  constexpr bool has(Button b) const { return (bits & bit(b)) != 0; }
  constexpr void set(Button b, bool held = true) { bits = held ? bits | bit(b) : bits & ~bit(b); }
  bool operator==(const button_set&) const = default;
};

struct pad_state {
  bool connected = false;
  button_set<pad_button> buttons;
  point stick;  // the left one, from -1 to 1

  bool operator==(const pad_state&) const = default;
};

// A finger, in pixels of the view. The mouse with its left button is finger 0.
struct touch_state {
  bool down = false;
  point position;

  bool operator==(const touch_state&) const = default;
};

// What the player holds during one frame.
struct input_state {
  button_set<key> keys;
  std::array<pad_state, max_pads> pads{};
  std::array<touch_state, max_touches> touches{};
  int wheel = 0;  // notches that the mouse wheel has turned up

  bool operator==(const input_state&) const = default;
};

// This frame's input beside the last one's. A pad that does not exist holds nothing.
class input_edges {
 public:
  void advance(const input_state& next);

  bool held(key k) const { return now_.keys.has(k); }
  bool pressed(key k) const { return held(k) && !before_.keys.has(k); }
  bool released(key k) const { return !held(k) && before_.keys.has(k); }
  bool any_key_pressed() const { return (now_.keys.bits & ~before_.keys.bits) != 0; }

  bool connected(int pad) const;
  bool held(int pad, pad_button button) const;
  bool pressed(int pad, pad_button button) const;
  bool released(int pad, pad_button button) const;
  bool any_button_held(int pad) const;
  bool any_button_pressed(int pad) const;
  point stick(int pad) const;

  int wheel() const { return now_.wheel; }

  bool touch_held(int finger) const { return now_.touches.at(finger).down; }
  bool touch_began(int finger) const;
  bool touch_ended(int finger) const;
  point touch_position(int finger) const { return now_.touches.at(finger).position; }
  point touch_start(int finger) const { return starts_.at(finger); }

  // Where a finger came down in this frame, if one did.
  std::optional<point> touch_press() const;

  // Where a finger lifted in this frame without having strayed, if one did.
  std::optional<point> tap() const;

 private:
  input_state now_;
  input_state before_;
  std::array<point, max_touches> starts_{};
};

}  // namespace quorbel
