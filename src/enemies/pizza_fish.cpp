/*
 * Swims in bursts: a self-renewing timer picks a random heading once the fish is slow, while every
 * step drags the speed down, turns the picture and reverses either axis where something is in the
 * way.
 */
#include <cmath>

#include "enemies/swimming_enemy.h"

namespace quorbel {

// Darts off in any direction, coasts almost to a stop, and darts again. It ignores the hero.
struct pizza_fish : object<pizza_fish, swimming_enemy> {
  enum : timer_id { drift_timer };

  static constexpr two_ways strokes{"spr_pizza_fish_left_swim"_sprite,
                                    "spr_pizza_fish_right_swim"_sprite};
  static constexpr double drift_speed = units(20);
  static constexpr double drag = units(0.1);
  static constexpr double slow_enough = units(5);
  static constexpr int shortest_wait = 10;  // hundredths of a second
  static constexpr int longest_wait = 60;

  static void describe(kind<pizza_fish>& k) { k.sprite(strokes.right); }

  void create(world& /*w*/) override {
    angle = 180;
    timers.set(drift_timer, seconds(1));
  }

  void on_timer(world& w, timer_id /*timer*/) override {
    // Both axes must be below 5 units. A level dart starts at 20 and loses 0.1 a step, so it takes
    // about 150 steps to qualify; earlier ticks only renew the timer.
    if (std::abs(hspeed) < slow_enough && std::abs(vspeed) < slow_enough) {
      play(sprite);
      set_motion(drift_speed, w.luck.between(0, 360));
    }
    timers.set(drift_timer, seconds(w.luck.between(shortest_wait, longest_wait) / 100.0));
  }

  void step(world& w) override {
    hold_last_frame();
    // At rest there is no heading, so the last picture and angle stay.
    if (hspeed != 0 || vspeed != 0) face_heading(strokes);
    hspeed = approach(hspeed, 0, drag);
    vspeed = approach(vspeed, 0, drag);

    glance_off_floor_and_ceiling(w, 1, -1);
    // Each test sees the speed that the previous one left.
    if (w.overlaps<walls>(*this, 0, vspeed)) vspeed = -vspeed;
    if (w.overlaps<platforms>(*this, 0, vspeed)) vspeed = -vspeed;
    if (w.overlaps<chase_hotdog_blocker>(*this, 0, vspeed)) vspeed = -vspeed;

    glance_off_sides(w);
    if (w.overlaps<walls>(*this, hspeed)) hspeed = -hspeed;
    if (w.overlaps<chase_hotdog_blocker>(*this, hspeed)) hspeed = -hspeed;
  }
};
QUORBEL_OBJECT(pizza_fish);

}  // namespace quorbel
