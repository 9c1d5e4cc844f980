#pragma once

#include <span>

#include "engine/object.h"

namespace quorbel {

// A button or row that a cursor can select. Its picture's origin is its centre, about which it
// swells. Its menu reads the input and decides what it does.
struct menu_button : object<menu_button> {
  void draw(const world& w, canvas& c) const override;

  void select(world& w, bool chosen);

  bool selected = false;
};

// Selects one of the buttons and none of the others, with the sound of it.
void highlight(world& w, std::span<const handle<menu_button>> buttons, int chosen);

// Jumps to `scale` and springs back: the answer to a press.
void pop(world& w, instance& thing, double scale = 1.2);

}  // namespace quorbel
