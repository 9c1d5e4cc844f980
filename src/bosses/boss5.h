#pragma once

#include "bosses/charging_boss.h"

namespace quorbel {

// Rocky Road, the ice cream that guards the summit: a great scoop with wafer horns, who lowers
// them at one wall, paws the snow for a second, and charges it. Whatever he meets, wall or spikes,
// knocks him back dazed, and when he has shaken it off he turns and charges the other wall. Only
// the wall spikes hurt him: the hero's buttons must have them out on the side he is charging.
//
// Each frame: the ground under him, the arena's ends, the landing, gravity while he is dazed, and
// his height, which only a knock-back takes him above.
struct boss5 : object<boss5, charging_boss> {
  enum : timer_id { dash_timer = charging_boss::first_charger_timer, hurt_timer, trail_timer };

  static constexpr double wind_up_frames = 60;
  static constexpr double hurt_frames = 120;
  static constexpr double trail_frames = 3;

  // Flung away from what dealt the last hit.
  static constexpr double fling_across = units(40);
  static constexpr double fling_up = units(70);

  static void describe(kind<boss5>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

 protected:
  const boss_values& values() const override;
  void begin_fight(world& w) override;

 private:
  void stop_at_bounds(world& w);
  void reel_away(world& w, bool to_the_right, sprite_id look);
  void land(world& w);
  void wind_up();
  void dash(world& w);
  void trail(world& w) const;
  void touch_hazard(world& w, hazards& hazard);

  bool turn_to_left_ = true;  // how he faces once he has shaken off a knock-back
};

// His last flight, turning over and over. It ends on the arena's floor line, wherever that lies.
struct boss5_dead_spin : object<boss5_dead_spin> {
  static constexpr double floor_line = 778;
  static constexpr double landing_shake = 0.8;

  static void describe(kind<boss5_dead_spin>& k);

  void step(world& w) override;
};

// What is left of him: a puddle with its horns in, which shivers as a mushroom pushes up through it
// and grows into the way on.
struct boss5_dead : object<boss5_dead> {
  static constexpr double sprout_frames = 18.6;
  static constexpr double settle_frames = 60;
  static constexpr double sprout_rise = 96;
  static constexpr double sprout_rise_frames = 60;

  static void describe(kind<boss5_dead>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

 private:
  enum : timer_id { sprout_timer, settle_timer };
};

// A fading copy of him, left behind by nothing yet.
struct boss5_ghost_right : object<boss5_ghost_right> {
  static constexpr double start_alpha = 0.7;
  static constexpr double fade_frames = 30;
  static constexpr double life_frames = 36;

  static void describe(kind<boss5_ghost_right>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

 private:
  enum : timer_id { life_timer };
};

}  // namespace quorbel
