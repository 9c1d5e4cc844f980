#pragma once

#include "bosses/boss.h"
#include "bosses/boss_button.h"
#include "enemies/projectile.h"
#include "engine/random.h"

namespace quorbel {

struct hero_body;
struct rocket_stop;

// Commodore Gherkin, a pickle who sails the deep in his own pickling jar, with a brass lid for a
// hatch and two herrings for a crew. He drifts corner to corner of his arena, a rectangle that four
// markers draw, bouncing off its sides; every so often he stops, fills his cheeks with brine and
// spits his herrings out to bounce across the floor. Nothing the hero does to him counts: the
// arena's fish rockets do, and every crack in his glass makes him quicker. At the last his jar
// bursts into glass and brine and the key sinks out of it.
struct boss10 : object<boss10, boss> {
  // A timer that another sets comes before it, so that it is not counted down in the pass that set
  // it; the spit's tick comes last, and finishes a spit that ends on its own frame.
  enum : timer_id {
    spit_end_timer = boss::first_boss_timer,
    spit_fish_timer,
    spit_look_timer,
    turn_timer,
    spit_timer,
  };

  static constexpr double spit_every = 84;  // frames, from his making, fight or not
  static constexpr int spit_chances = 3;    // one tick in so many is a spit
  static constexpr double cheeks_frames = 18;
  static constexpr double spit_frames = 6;
  static constexpr double after_spit_frames = 60;
  static constexpr double turn_frames = 6;
  static constexpr double hurt_frames = 60;
  static constexpr double hurt_rise = 60;  // units
  static constexpr double speed_up = 1.15;
  static constexpr double hard_speed_up = 1.2;
  static constexpr double recovery_gain = 2;  // units
  static constexpr double marker_overlap = 16;
  static constexpr int spit_drops = 10;
  static constexpr int glass_pieces = 20;
  static constexpr int glass_spread = 64;
  static constexpr double key_floor = 928;  // the room's y that his key sinks to
  static constexpr double key_frames = 18;
  static constexpr double shatter_shake = 1.6;

  static void describe(kind<boss10>& k);

  void create(world& w) override;
  void room_started(world& w) override;
  void on_timer(world& w, timer_id timer) override;

  double boundary_left = 0;
  double boundary_right = 0;
  double boundary_top = 0;
  double boundary_bottom = 0;
  bool shoot = false;
  double old_x_speed = 0;
  double old_y_speed = 0;
  bool dead_on_ground = false;

 protected:
  const boss_values& values() const override;
  void begin_fight(world& w) override;
  void fight(world& w) override;
  void recover(world& w) override;

 private:
  void keep_within_bounds();
  void settle_look();
  void tick(world& w);
  void spit(world& w);
  void end_spit();
  void touch_hazard(world& w, hazards& hazard);
  void shatter(world& w);

  // His choices are his own, and each is the same draw in every attempt: the spit or not of each
  // tick, and the way he sets off after each hit, however the others were met.
  random_stream spits_;
  random_stream courses_;
  bool spit_ends_on_tick_ = false;
};

// A herring that he spits: it bounces along the floor, spinning, until a wall stops it, and kills
// the hero on the way. He never minds his own.
struct boss10_fish : object<boss10_fish, projectile> {
  static constexpr double swim = 16;  // units, its pace after the first frame
  static constexpr double bounce = 76;
  static constexpr double fastest_fall = 48;
  static constexpr double spin = 140;

  static void describe(kind<boss10_fish>& k);

  void create(world& w) override;
  void step(world& w) override;

  // At his end: gone in a puff, without a sound.
  void pop_boss10_fish(world& w);

  bool flies_left() const;

  int turning_speed = 0;
};

// A rocket shaped like a fish, which rises from a hatch in the floor, trailing smoke, and goes off
// at a rocket stop, at the boss or at the hero.
struct fish_rocket : object<fish_rocket, hazards> {
  static constexpr double climb = 20;  // units
  static constexpr double smoke_frames = 6;
  static constexpr double smoke_rise = 10;  // units
  static constexpr double explosion_shake = 1;

  static void describe(kind<fish_rocket>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void end_step(world& w) override;

  void burst_projectile(world& w);

  bool stopped = false;

 private:
  enum : timer_id { smoke_timer };

  void touch_stop(world& w, rocket_stop& marker);
  void touch_boss(world& w, boss10& target);
  void touch_hero(world& w, hero_body& hero);
};

// A hatch in the floor of his arena that sends up a fish rocket when a group of `boss` 10
// completes, and then needs half a second to load the next.
struct fish_rocket_hatch : object<fish_rocket_hatch, arena_devices> {
  static constexpr int driving_buttons = 10;
  static constexpr double reload_frames = 30;
  static constexpr double steam_frames = 6;
  static constexpr double rocket_half = 39;  // from its middle to the rocket's left edge

  static void describe(kind<fish_rocket_hatch>& k);

  void on_timer(world& w, timer_id timer) override;

  int driven_by() const override { return driving_buttons; }
  void set_off(world& w, const boss_button& group) override;

  // Ignored while it loads.
  void launch_fish_rocket(world& w);

  bool go = false;

 private:
  enum : timer_id { steam_timer, reload_timer };
};

}  // namespace quorbel
