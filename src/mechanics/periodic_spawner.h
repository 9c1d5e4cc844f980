#pragma once

#include "engine/kind.h"

namespace quorbel {

// An object that makes something every `frequency` seconds. A type that overrides one of these
// handlers calls it too, and numbers its own timers from first_free_timer.
template <class T, class Parent = instance>
struct periodic_spawner : object<T, Parent> {
  enum : timer_id { spawn_timer, first_free_timer };

  static constexpr double start_lag = 0.1;  // seconds

  static void spawner_settings(kind<T>& k) {
    k.setting("frequency", &periodic_spawner::frequency, 0.1, 60);
    k.setting("delay", &periodic_spawner::delay, 0, 60);
    k.setting("on_trigger", &periodic_spawner::on_trigger);
  }

  virtual void spawn(world& w) = 0;

  // Frames from its creation to the first.
  virtual double first_wait() const { return seconds(delay + start_lag); }

  void create(world& /*w*/) override { this->timers.set(spawn_timer, first_wait()); }

  void on_timer(world& w, timer_id timer) override {
    if (timer != spawn_timer) return;
    if (!on_trigger) spawn(w);
    this->timers.set(spawn_timer, seconds(frequency));
  }

  double frequency = 1;     // seconds; a type's constructor gives its own
  double delay = 0;         // seconds
  bool on_trigger = false;  // it makes nothing by itself, though its clock runs on
};

}  // namespace quorbel
