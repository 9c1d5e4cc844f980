#pragma once

#include "engine/object.h"

namespace quorbel {

struct lock_key;

// What is left of a boss that goes out with a bang: it flashes white for a moment, and a second
// later (or when its kind says) shakes the view and bursts into its pieces, leaving the key to the
// way out. Unless a kind says otherwise, the key is measured down from the remains' top by their
// width, not their height.
struct bursting_remains : object<bursting_remains> {
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void draw(const world& w, canvas& c) const override;

 protected:
  static constexpr double flash_frames = 6;
  static constexpr double default_burst_frames = 60;
  static constexpr double burst_shake = 1.2;

  // A kind numbers its own timers from here.
  enum : timer_id { flash_timer, burst_timer, first_remains_timer };

  // Frames from its creation to the burst.
  virtual double burst_frames() const { return default_burst_frames; }

  // A boss that falls apart in several pieces leaves one key, from one of them.
  virtual bool leaves_key() const { return true; }
  // Most keys are measured down from the remains' top by their width; a kind may say by height.
  virtual bool key_by_width() const { return true; }

  // Shows it plain white until the burst, or in its colours again.
  void flash(bool white) { flash_white_ = white; }

  // Throws the boss's own pieces, as the last thing before the remains go.
  virtual void scatter(world& w) = 0;
  // Whatever more the burst does, once the key is out.
  virtual void after_burst(world& /*w*/, lock_key& /*key*/) {}

 private:
  bool flash_white_ = true;
};

}  // namespace quorbel
