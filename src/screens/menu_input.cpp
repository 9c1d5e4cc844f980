/*
 * Reads the keyboard, the playing pad and the touch screen for menus, and turns a held direction
 * into spaced moves. The functions outside the class keep no state. A menu_cursor remembers the
 * directions that are down, a count of frames and the first frame in which it may move again:
 * hear_press marks a direction, and repeat, run after it, drops those let go and advances the
 * count. Both get their moves from request_move.
 */
#include "screens/menu_input.h"

#include <algorithm>
#include <array>

#include "frame/globals.h"
#include "frame/prompts.h"
#include "frame/sounds.h"
#include "frame/units.h"

namespace quorbel {
namespace {

constexpr double stick_threshold = 0.2;
constexpr double repeat_frames = 8 * stepadjust;
constexpr int frames_between_moves = 6;

struct direction_controls {
  menu_direction way;
  key arrow;
  pad_button button;
  point axis;
};

constexpr std::array<direction_controls, 4> directions = {{
    {menu_direction::left, key::left, pad_button::left, {-1, 0}},
    {menu_direction::right, key::right, pad_button::right, {1, 0}},
    {menu_direction::up, key::up, pad_button::up, {0, -1}},
    {menu_direction::down, key::down, pad_button::down, {0, 1}},
}};

bool stick_pushed(const world& w, const direction_controls& to) {
  const point stick = w.input.stick(globals(w).playing_index);
  // A dot product with the direction's axis: a stick at (0.5, 0) gives 0.5 for right and -0.5 for
  // left, so only right passes. A diagonal push can pass for two directions.
  return stick.x * to.axis.x + stick.y * to.axis.y > stick_threshold;
}

bool still_held(const world& w, const direction_controls& to) {
  return w.input.held(to.arrow) || w.input.held(globals(w).playing_index, to.button) ||
         stick_pushed(w, to);
}

}  // namespace

bool pad_pressed(const world& w, pad_button button) {
  return w.input.pressed(globals(w).playing_index, button);
}

bool confirm_pressed(const world& w) {
  return w.input.pressed(key::enter) || pad_pressed(w, confirm_button(w));
}

bool back_pressed(const world& w) {
  return w.input.pressed(key::escape) || pad_pressed(w, back_button(w));
}

bool dismiss_pressed(const world& w) {
  return back_pressed(w) || pad_pressed(w, pad_button::start);
}

bool touched(const world& w, const instance& thing) {
  const game_globals& g = globals(w);
  const std::optional<point> finger = w.input.touch_press();
  return g.mobile && finger && thing.bounds().contains(*finger + g.screen().corner());
}

bool playing_by_touch(const world& w) { return globals(w).mobile && !globals(w).mobile_controller; }

void click(world& w) { play_sound(w, "snd_ui_click"_sound); }

bool direction_pressed(const world& w, menu_direction way) {
  // The table is indexed by the enum's value, so it must keep the order of menu_direction.
  const direction_controls& to = directions.at(static_cast<std::size_t>(way));
  return w.input.pressed(to.arrow) || pad_pressed(w, to.button) || stick_pushed(w, to);
}

std::optional<menu_direction> menu_cursor::hear_press(const world& w) {
  for (const direction_controls& to : directions) {
    if (!direction_pressed(w, to.way)) continue;
    held_.set(to.way);
    // A stick that stays pushed comes here again in the next frame, but the count is running by
    // then, so it waits for repeat.
    if (press_timer_ != 0) break;
    press_timer_ = 1;
    return request_move(w);
  }
  return std::nullopt;
}

std::optional<menu_direction> menu_cursor::repeat(const world& w) {
  for (const direction_controls& to : directions) {
    if (!still_held(w, to)) held_.set(to.way, false);
  }
  const bool holding = held_.bits != 0;
  const bool due = holding && press_timer_ >= repeat_frames;
  press_timer_ = holding && !due ? press_timer_ + 1 : 0;
  return due ? request_move(w) : std::nullopt;
}

std::optional<menu_direction> menu_cursor::request_move(const world& w) {
  if (w.room_frame() < next_move_frame_) return std::nullopt;
  next_move_frame_ = w.room_frame() + frames_between_moves;
  press_timer_ = 0;
  // Needs at least one direction in held_, or the search would end past the table. With left held
  // and right newly pressed, it gives left.
  return std::ranges::find_if(directions, [&](const auto& to) { return held_.has(to.way); })->way;
}

}  // namespace quorbel
