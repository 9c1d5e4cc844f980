#pragma once

#include "engine/object.h"

namespace quorbel {

// A black bar as wide as the view and half as high. Whoever makes it moves it up and down.
struct letterbox : object<letterbox> {
  static constexpr double overhang = 5;

  bool in_view = false;  // its y is from the view's top, for a camera that moves

  void end_step(world& w) override;
  void draw(const world& w, canvas& c) const override;
};

}  // namespace quorbel
