#pragma once

#include "engine/object.h"
#include "engine/world.h"

// A modal box is two objects: a backdrop that dims the view, and a panel that drops in over it.
// A type that derives from either calls the parent's create and on_timer from its own.

namespace quorbel {

// The way a panel drops in.
struct panel_drop {
  int depth = -7;
  double start_above_view = 126;
  double rest_above_middle = 56;
  double frames = 42;
  double right_of_centre = 0;
};

// The panel. It stays where it has dropped to, whatever the camera does.
struct modal_inner : object<modal_inner> {
  // The lower numbers are left to the types that derive from it.
  enum : timer_id { arm_input = timer_set::capacity - 2, settle };

  bool can_press_buttons = false;
  bool in_position = false;
  bool button_pressed = false;

  bool takes_input() const { return can_press_buttons && !button_pressed; }

  // Back up to `above_view` pixels over the view's top.
  void rise(world& w, double above_view);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
};

// The backdrop. It takes its panel with it when it is removed.
struct modal_panel : object<modal_panel> {
  static constexpr int usual_depth = -5;
  static constexpr int leave_frames = 42;

  handle<modal_inner> inner;

  template <class Inner>
  Inner& drop_in(world& w, const panel_drop& drop = {}) {
    Inner& panel = w.create<Inner>(start_of(w, drop), drop.depth);
    adopt(w, panel, drop);
    return panel;
  }

  // Starts the panel's rise and the backdrop's fade. The caller removes the backdrop once
  // `leave_frames` have passed.
  void leave(world& w, double above_view = panel_drop{}.start_above_view);

  void create(world& w) override;
  void on_removed(world& w) override { w.remove(inner); }
  void draw(const world& w, canvas& c) const override;

 private:
  static point start_of(const world& w, const panel_drop& drop);
  void adopt(world& w, modal_inner& panel, const panel_drop& drop);
};

}  // namespace quorbel
