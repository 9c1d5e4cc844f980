#pragma once

#include "engine/object.h"

namespace quorbel {

// A picture for a finger to press, shown on phones and tablets only. Its screen decides what it
// does.
struct touch_button : object<touch_button> {
  void create(world& w) override;
  void draw(const world& w, canvas& c) const override;

  // It is not drawn for so long.
  void hide_for(int frames) { timers.set(hiding, frames); }

  // Whether a finger has just come down on it. If so, it stays down until it is raised.
  bool take_tap(const world& w);

  bool held(const world& w) const;
  void show_down(bool down) { frame = down ? 1 : 0; }

 private:
  enum : timer_id { hiding };
};

// `picture` has two frames: up and down.
touch_button& add_touch_button(world& w, sprite_id picture, point at, int depth);

}  // namespace quorbel
