#pragma once

#include "stage/families.h"

namespace quorbel {

struct flippers;
struct spring;

// How a boulder rolls once it has landed. A generator hands its own to each that it makes.
struct rolling_orders {
  bool ground_go_left = false;  // wins when both are set
  bool ground_go_right = false;
  double ground_speed = 20;    // units
  double slow_speed = 0;       // brakes a roll to the right
  bool middle_bottom = false;  // only ground under its middle holds it up
};

// A great stone that falls, lands with a thud and rolls. Its position is its centre.
struct boulder : object<boulder, hazards>, rolling_orders {
  static void describe(kind<boulder>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  void touch_spring(world& w, spring& launcher);
  void touch_flipper(world& w, flippers& launcher);

  bool on_ground = false;

 private:
  enum : timer_id { shed_timer, quiet_timer, brake_timer };

  bool ground_under(const world& w, double reach) const;
  bool settle_on_ground(const world& w);
  template <class Family>
  bool settle_against(world& w);
  void stop_at_ceiling(const world& w);
  void stop_at_walls(const world& w);
  void land(world& w);
  void thud(world& w);
  void brake();
  void replace_twin(world& w) const;
  bool at_rest() const { return on_ground && hspeed == 0; }

  bool seen_ = false;  // it was on screen when its last step ended
};

}  // namespace quorbel
