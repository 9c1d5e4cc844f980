#pragma once

#include "engine/object.h"

// The two reminders of the controls that every stage shows. The hero makes both.

namespace quorbel {

// The keys, in the view's corner, for a player who has not yet jumped out of the ground.
struct keyboard_hint : object<keyboard_hint> {
  static constexpr int own_depth = -1;

  static void describe(kind<keyboard_hint>& k);
  void create(world& w) override;
  void draw(const world& w, canvas& c) const override;
};

// The left and right buttons of a touch screen. Its position is in the view.
struct direction_hint_pad : object<direction_hint_pad> {
  static constexpr int own_depth = -2;

  void create(world& w) override { show(w, 0); }
  void draw(const world& /*w*/, canvas& /*c*/) const override {}
  void draw_overlay(const world& w, canvas& c) const override;

  // Takes the place that the player chose for it, with a side pressed: -1 left, 1 right, 0 neither.
  void show(const world& w, int pressed);

  // Touches to the left of this steer left.
  double split_x() const { return x + width() / 2; }

  bool hide = false;
};

}  // namespace quorbel
