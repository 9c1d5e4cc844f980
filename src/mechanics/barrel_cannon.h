#pragma once

#include "mechanics/path_mover.h"

namespace quorbel {

struct barrel_cannon;

// The mouth of a barrel cannon. It does not turn or squash with the barrel.
struct cannon_sensor : object<cannon_sensor> {
  handle<barrel_cannon> cannon;
  bool occupied = false;
};

// Holds the hero and shoots him along its barrel, which points up at angle 0. He keeps the time,
// and tells it of each stage of a shot; the sounds are his too.
struct barrel_cannon : travelling<barrel_cannon> {
  static void describe(kind<barrel_cannon>& k);

  barrel_cannon() { ease = true; }

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  // He enters: a waiting path starts, the barrel flips if it is one that does, and it gulps.
  void swallow(world& w);

  // He has pressed jump: the barrel stops spinning and crouches.
  void wind_up(world& w);

  // He leaves: it spins again, and soon settles.
  void recoil();

  // Of a shot, in degrees counterclockwise from the right.
  double aim() const { return angle + 90; }

  double starting_angle = 0;  // clockwise from straight up
  double turn_speed = 0;      // positive is counterclockwise
  bool flip_on_enter = false;
  double flip_distance = 180;  // clockwise
  bool p_rotate = false;
  double p_rotate_delay = 0.8;  // seconds
  double p_rotate_angle = 90;   // counterclockwise

  bool can_turn = true;
  handle<cannon_sensor> sensor;

 private:
  enum : timer_id { gulp_timer = first_free_timer, settle_timer, periodic_turn_timer };

  void on_last_path_step(world& w) override;
  void start_cannon_path();
  void squash(world& w, point from, point to) const;
  void settle_barrel_cannon(world& w) const;

  bool started_by_hero_ = false;
};

}  // namespace quorbel
