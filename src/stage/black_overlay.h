#pragma once

#include "engine/object.h"

namespace quorbel {

// Hides a room that has just begun, until it is removed.
struct black_overlay : object<black_overlay> {
  void on_timer(world& w, timer_id timer) override;
  void draw(const world& w, canvas& c) const override;

  // In a moment it gives way to transition_in.
  void lift_by_itself();
};

black_overlay& lay_black_overlay(world& w);

}  // namespace quorbel
