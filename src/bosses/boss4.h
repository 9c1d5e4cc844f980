#pragma once

#include <limits>

#include "bosses/boss.h"

namespace quorbel {

// Sir Fizzwick, a bottle of cave-spring ginger fizz on his cork, who has been shaken all his life
// and never stops bouncing. Once his fight is on he hops from end to end of his arena, turning at
// its markers and, now and then, toward the hero. He has no weapon of his own: whatever harms he
// touches harms him, and each hit puts more fizz in his hops. At the last he comes down, goes
// white and bursts into glass and ginger.
struct boss4 : object<boss4, boss> {
  enum : timer_id {
    hop_timer = first_boss_timer,
    watch_timer,
    heel_timer,
    about_timer,
    shatter_timer,
  };

  static constexpr double stand_frames = 6;  // from a landing to the next hop
  static constexpr double hop_speed = 90;    // units
  static constexpr double hurt_hop_speed = 60;
  static constexpr double hit_speed_up = 1.15;
  static constexpr double watch_frames = 108;  // how often he looks round for the hero
  static constexpr double behind_reach = 64;   // how far behind him the hero goes unnoticed
  static constexpr double heel_frames = 6;     // a turn toward the hero
  static constexpr double about_frames = 4.8;  // a turn at an end of the arena
  static constexpr double shatter_frames = 6;
  static constexpr double fall_cap = 48;  // pixels a frame
  static constexpr int pieces = 20;       // of each of glass and ginger
  static constexpr int piece_spread = 64;

  static void describe(kind<boss4>& k);

  void create(world& w) override;
  void room_started(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  double boundary_left = std::numeric_limits<double>::lowest();
  double boundary_right = std::numeric_limits<double>::max();
  bool on_ground = false;
  bool dead_on_ground = false;

 protected:
  const boss_values& values() const override;
  void begin_fight(world& w) override;

 private:
  bool find_floor();
  void land(world& w);
  void keep_within_bounds();
  void hop();
  void look_round(world& w);
  void touch_hazard(world& w, hazards& hazard);
  void shatter(world& w);
  sprite_id bounce_look() const;
};

}  // namespace quorbel
