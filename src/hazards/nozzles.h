#pragma once

#include "hazards/heading.h"
#include "mechanics/path_mover.h"
#include "mechanics/rotator_rider.h"
#include "mechanics/spare_settings.h"

namespace quorbel {

// What both flamethrowers share. The nozzle itself is harmless: it breathes, and its fire sweeps to
// and fro across the way that it faces.
struct nozzles : object<nozzles>, rotator_rider, spare_settings {
  // For each tile of `length`, the sweep lies this much further out and starts this much further
  // to the side.
  static constexpr double reach_per_tile = 20;
  static constexpr double sweep_per_tile = 16;

  nozzles() { swings = false; }

  static void describe(kind<nozzles>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  heading facing = heading::left;
  int length = 5;
  path path_string;         // the sweep, which it plans itself whatever a room says
  double move_speed = 0.2;  // seconds a tile of the sweep
  double delay = 0;         // seconds
  bool touch_to_start = false;
  bool set_path = true;
  bool rotator_object = false;

 protected:
  enum : timer_id { breath_timer, first_free_timer };

  // Up or to the left by so many tiles and back again.
  void plan_sweep(int tiles);
  void set_sweep(path_mover& mover) const;

 private:
  bool breathing_in_ = false;
};

// A wisp that rises from a flame or a nozzle.
void send_smoke(world& w, point centre, sprite_id look);

}  // namespace quorbel
