#pragma once

#include "engine/world.h"

namespace quorbel {

// An object that bobs down and up about wherever it is, once a second. A type that overrides one of
// these handlers calls it too, and numbers its own timers from first_free_timer.
template <class T, class Parent = instance>
struct hovering : object<T, Parent> {
  enum : timer_id { bob_timer, resume_hover_timer, first_free_timer };

  static constexpr double bob_period = 30;
  static constexpr double bob_frames = 24;

  void create(world& w) override {
    Parent::create(w);
    this->timers.set(bob_timer, 1);
  }

  void on_timer(world& w, timer_id timer) override {
    if (timer == bob_timer) bob(w);
    if (timer == resume_hover_timer) hover_movement = true;
  }

  // Leaves it to somebody else to move, for so many frames.
  void pause_hover(double frames) {
    hover_movement = false;
    this->timers.set(resume_hover_timer, frames);
  }

  double hover_distance = 8;
  bool hover_movement = true;

 private:
  void bob(world& w) {
    this->timers.set(bob_timer, bob_period);
    if (!hover_movement) return;
    const double to = this->y + (up_ ? -hover_distance : hover_distance);
    w.tweens.start(*this, property::y, this->y, to, bob_frames, curve::quad_in_out);
    up_ = !up_;
  }

  bool up_ = false;
};

}  // namespace quorbel
