#pragma once

#include "stage/families.h"

namespace quorbel {

// A bed of spikes that an arena's buttons set off. It shakes, then strikes: floor spikes shoot up
// two tiles out of the ground and fall back; wall spikes slide out of their wall and back. Boss
// and hero alike are hurt by the points.
struct boss_spikes : object<boss_spikes, hazards> {
  static constexpr double floor_rise = 64;
  static constexpr double wall_reach = 48;

  static void describe(kind<boss_spikes>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  // Asleep in the ground or the wall they harm nothing, not even a boss that lands hard enough to
  // sink into his floor for a frame.
  bool deadly() const override { return position() != start_; }

  // Ignored while they are already on the move.
  void trigger_boss_spikes(world& w);

  int button_number = 0;  // for the wall kinds: the group that fires them
  bool go = false;

 protected:
  // Which wall it sits in, 0 for the floor, and its looks.
  virtual int wall() const { return 0; }
  virtual sprite_id resting_look() const { return "spr_boss4_spikes"_sprite; }
  virtual sprite_id shaking_look() const { return "spr_boss4_spikes_shake"_sprite; }

 private:
  enum : timer_id { strike_timer, return_timer, rest_timer };

  void throw_puffs(world& w) const;
  void strike(world& w);

  point start_;
  bool rising_ = false;
};

struct boss4_spikes : object<boss4_spikes, boss_spikes> {
  static void describe(kind<boss4_spikes>& k);
};

// In the left wall, pointing right.
struct boss5_spike_left : object<boss5_spike_left, boss_spikes> {
  static void describe(kind<boss5_spike_left>& k);

 protected:
  int wall() const override { return -1; }
  sprite_id resting_look() const override { return "spr_boss5_spike_left"_sprite; }
  sprite_id shaking_look() const override { return "spr_boss5_spike_left_shake"_sprite; }
};

struct boss5_spike_right : object<boss5_spike_right, boss_spikes> {
  static void describe(kind<boss5_spike_right>& k);

 protected:
  int wall() const override { return 1; }
  sprite_id resting_look() const override { return "spr_boss5_spike_right"_sprite; }
  sprite_id shaking_look() const override { return "spr_boss5_spike_right_shake"_sprite; }
};

}  // namespace quorbel
