/*
 * Runs the frame of a menu whose buttons are separate objects. A press first moves the selection,
 * then a touch or the confirm button activates the selected item, and dismissing goes back.
 * Derived menus supply the layout through neighbour and the actions through activate_item and
 * go_back.
 */
#include "screens/cursor_menu.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/rumble.h"
#include "screens/lettering.h"

namespace quorbel {

void cursor_menu::create(world& w) {
  modal_inner::create(w);
  stop_rumble(w);
  if (!globals(w).mobile) highlight(w, list_buttons, list_selected);
}

void cursor_menu::step(world& w) {
  if (takes_input()) {
    move_selection(w, cursor_.hear_press(w));
    if (select_by_touch(w) || confirm_pressed(w)) {
      stop_rumble(w);
      // The list must not be empty: with no buttons, at() throws on the first confirm.
      activate_item(w, *w.get(list_buttons.at(list_selected)));
    }
  }
  // Asked again because activating an item may have stopped the menu from taking input.
  if (takes_input() && dismiss_pressed(w)) {
    button_pressed = true;
    go_back(w);
  }
  move_selection(w, cursor_.repeat(w));
}

void cursor_menu::on_removed(world& w) {
  // The buttons are objects in the world and would outlive the menu if it did not remove them.
  for (const handle<menu_button> each : list_buttons) w.remove(each);
}

void cursor_menu::add_button(world& w, sprite_id picture, point at) {
  auto& button = w.create<menu_button>(at, depth - 1);
  button.sprite = picture;
  list_buttons.emplace_back(button);
}

void cursor_menu::draw_heading_and_prompt(const world& w, canvas& c, std::string_view title,
                                          point at) const {
  draw_menu_title(c, title, at);
  if (in_position) draw_menu_prompt(w, c);
}

void cursor_menu::move_selection(world& w, std::optional<menu_direction> way) {
  if (!way || neighbour(*way) == list_selected) return;
  list_selected = neighbour(*way);
  highlight(w, list_buttons, list_selected);
}

bool cursor_menu::select_by_touch(const world& w) {
  for (int index = 0; index < std::ssize(list_buttons); ++index) {
    if (!touched(w, *w.get(list_buttons[index]))) continue;
    // No highlight is needed here, as step activates the item at once. If touches cover two
    // buttons, the earlier one wins.
    list_selected = index;
    return true;
  }
  return false;
}

QUORBEL_OBJECT(cursor_menu);

}  // namespace quorbel
