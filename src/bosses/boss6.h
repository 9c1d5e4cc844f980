#pragma once

#include "bosses/bursting_remains.h"
#include "bosses/charging_boss.h"
#include "enemies/bouncing_gib.h"

namespace quorbel {

// Forklift Frank, who runs the dock: a yellow forklift truck with a harbour-master's cap, who
// stacks whatever he finds. He revs on the spot for a second, wheels smoking, and then drives flat
// out at the wall that he faces. The end of his arena knocks him back dazed, and a second later he
// faces the other end. He cannot be hurt by running into things: only what is deadly hurts him, and
// in his arena that is the barrels that the crane overhead lets go of when the hero's buttons ask.
//
// Each frame: the ground under him, the arena's ends, the landing, gravity while he is in the air,
// his height, and a rev whenever he has nothing else to do.
struct boss6 : object<boss6, charging_boss> {
  enum : timer_id {
    drive_timer = charging_boss::first_charger_timer,
    smoke_timer,
  };

  static constexpr double rev_frames = 60;
  static constexpr double smoke_frames = 12;
  static constexpr double full_burnout = 100;

  static void describe(kind<boss6>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  double burnout_speed = 0;

 protected:
  const boss_values& values() const override;
  void begin_fight(world& w) override;
  sprite_id hurt_look() const override;
  void recover(world& w) override;

 private:
  void stop_at_bounds(world& w);
  void rev(world& w);
  void drive();
  void smoke(world& w) const;
  void touch_hazard(world& w, hazards& hazard);
};

// Frank after his last barrel: he lies smoking on his side, and a second later bursts into bits
// and the key to the way out.
struct boss6_dead : object<boss6_dead, bursting_remains> {
  static constexpr int gib_count = 10;
  static constexpr int gib_spread = 64;

  static void describe(kind<boss6_dead>& k);

 private:
  void scatter(world& w) override;
};

// A piece of him: a wheel, a bolt, a fork, his cap. It bounces a while and bursts.
struct boss6_gibs : object<boss6_gibs, bouncing_gib> {
  static void describe(kind<boss6_gibs>& k);
  void create(world& w) override;
};

}  // namespace quorbel
