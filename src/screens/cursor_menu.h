#pragma once

#include <vector>

#include "frame/modal_panel.h"
#include "screens/menu_button.h"
#include "screens/menu_input.h"

namespace quorbel {

// Buttons that are chosen by cursor or by touch. A menu that derives from it adds its buttons,
// and then calls this create from its own.
class cursor_menu : public object<cursor_menu, modal_inner> {
 public:
  void create(world& w) override;
  void step(world& w) override;
  void on_removed(world& w) override;

  int list_selected = 0;
  std::vector<handle<menu_button>> list_buttons;

 protected:
  // The item that lies that way from the selected one; the same one if there is none.
  virtual int neighbour(menu_direction way) const = 0;
  virtual void activate_item(world& w, menu_button& button) = 0;
  virtual void go_back(world& w) = 0;

  void add_button(world& w, sprite_id picture, point at);
  void draw_heading_and_prompt(const world& w, canvas& c, std::string_view title, point at) const;

 private:
  void move_selection(world& w, std::optional<menu_direction> way);
  bool select_by_touch(const world& w);

  menu_cursor cursor_;
};

}  // namespace quorbel
