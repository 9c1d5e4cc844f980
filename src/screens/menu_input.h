#pragma once

#include <cstdint>
#include <optional>

#include "engine/input.h"

// What a menu hears of the keyboard, the playing pad and the touch screen.

namespace quorbel {

class instance;
class world;

bool pad_pressed(const world& w, pad_button button);

// Enter and Esc, or the face buttons that the platform uses for them.
bool confirm_pressed(const world& w);
bool back_pressed(const world& w);

// Back, or Start: what closes a menu that lies over something else.
bool dismiss_pressed(const world& w);

// On a phone or tablet: a finger has just come down on the thing, whatever its depth.
bool touched(const world& w, const instance& thing);

// A phone or tablet without a pad, where nothing is ever shown as selected.
bool playing_by_touch(const world& w);

// The sound of a button.
void click(world& w);

// In the order in which they win when several are held.
enum class menu_direction : std::uint8_t { left, right, up, down };

// A stick that stays pushed counts as a new press in every frame.
bool direction_pressed(const world& w, menu_direction way);

// Turns presses into moves of a selection, and repeats them while a direction is held.
class menu_cursor {
 public:
  // Each step, for as long as the menu takes input: the move that a press asks for.
  std::optional<menu_direction> hear_press(const world& w);

  // Each step, after that and even while input is locked: the move that holding asks for.
  std::optional<menu_direction> repeat(const world& w);

 private:
  std::optional<menu_direction> request_move(const world& w);

  button_set<menu_direction> held_;
  int press_timer_ = 0;
  int next_move_frame_ = 0;
};

}  // namespace quorbel
