#pragma once

#include "engine/object.h"
#include "mechanics/launch.h"

namespace quorbel {

// Throws the hero hard along one axis, and leaves his speed on the other alone.
struct mushrooms : object<mushrooms> {
  static void describe(kind<mushrooms>& k);

  void on_timer(world& w, timer_id timer) override;
  void touch(world& w, hero_body& hero);

  bool springing = false;

 protected:
  void bounce(world& w, audible where);

 private:
  enum : timer_id { rest_timer };

  virtual void set_speed_of(hero_body& hero) const = 0;
  virtual sprite_id bounce_sprite() const = 0;
};

// These throw more than the hero: anything else lists the contact itself, and calls throw_up.
struct upward_mushrooms : object<upward_mushrooms, mushrooms> {
  // In every frame of contact; `speed` is in pixels a frame.
  void throw_up(world& w, instance& thing, double speed, audible where = audible::anywhere);

  double strength = 0;  // units; 0 gives the usual throw

 private:
  void set_speed_of(hero_body& hero) const override;
};

}  // namespace quorbel
