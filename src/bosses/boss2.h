#pragma once

#include "bosses/boss.h"

namespace quorbel {

// Lord Bouncelot, a bouncy castle who would dearly like to be taken for a real one. He hops from
// end to end of his courtyard between its markers, thudding down before every hop, and never
// touches a wall. The cannons in the courtyard's walls are the hero's to fire, from the buttons
// on the battlements: a ball that meets him stops him in mid-air, and each makes him quicker.
// The fourth lets the air out of him, and what is left is a spring.
struct boss2 : object<boss2, boss> {
  enum : timer_id {
    hop_timer = first_boss_timer,
    turn_timer,
    drop_timer,
    spin_timer,
  };

  static constexpr double stand_frames = 6;  // from a landing to the next hop
  static constexpr double hop_speed = 90;    // units, up
  static constexpr double turn_frames = 4.8;
  static constexpr double right_lookahead = 32;  // its right bound is tested this far ahead
  static constexpr double hit_speed_up = 1.3;
  static constexpr double hang_frames = 24;        // frozen in the air by a hit
  static constexpr double last_hang_frames = 36;   // and by the last
  static constexpr double spin_after_frames = 12;  // into the last, when it starts to spin
  static constexpr double landing_reach = 5;       // how far above its floor line a landing counts
  static constexpr double fall_cap = 48;           // pixels a frame
  static constexpr double thud_shake = 0.8;
  static constexpr double cannon_retreat_frames = 18;

  static void describe(kind<boss2>& k);

  void room_started(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  double boundary_left = 0;
  double boundary_right = 0;
  bool on_ground = false;
  bool no_gravity = false;
  bool landed_before = false;

 protected:
  const boss_values& values() const override;
  void begin_fight(world& w) override;
  void fight(world& w) override;

 private:
  bool keep_to_floor_line(world& w);
  void land(world& w);
  void turn_at_bounds();
  void touch_hazard(world& w, hazards& hazard);
  void thud(world& w) const;

  bool grounded_ = false;  // on its floor line this frame
};

// What is left of him: the castle with the air gone out of it, which throws up whoever lands on
// its middle, and a little later lets go of the key to the way out.
struct boss2_dead : object<boss2_dead, dead_bosses> {
  static constexpr double key_frames = 18.6;
  static constexpr double spring_frames = 42;
  static constexpr double spring_reach = 48;  // from its middle, each way
  static constexpr double throw_speed = 72;   // units

  static void describe(kind<boss2_dead>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  bool spring_under_way = false;

 private:
  enum : timer_id { key_timer, spring_timer };

  void touch_hero(world& w, hero_body& hero);
};

}  // namespace quorbel
