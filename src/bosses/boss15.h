#pragma once

#include "bosses/bursting_remains.h"
#include "bosses/walking_boss.h"
#include "enemies/bouncing_gib.h"
#include "mechanics/path_mover.h"
#include "stage/families.h"

namespace quorbel {

struct boss15_mask;
struct boss15_torpedo;
struct explosion;
struct still_liquids;

// Captain Ripple, a dolphin who came to the Sea of Tranquillity for the sea, in the walking
// submarine that he built to swim it. He paces his crater from wall to wall, and now and then
// stops to fire a torpedo that follows whoever it sees. Only a blast hurts him, and his own
// torpedoes are the only blasts about: one that has flown long enough to arm itself goes off on
// him as well as on the hero or the ground. A hit throws him up in a hop; the more he is hurt the
// faster he walks and shoots, and once he is down to three he smokes and turns about at random
// to face the hero. Bubbles of his air and hearts that the hero can bounce on rise behind him.
//
// It keeps to its floor line: an open hole in its floor is none of its business.
struct boss15 : object<boss15, walking_boss> {
  enum : timer_id {
    shot_timer = walking_boss::first_walker_timer,
    release_timer,
    reload_timer,
    heart_timer,
    smoke_timer,
    face_timer,
    invincible_timer,
  };

  static constexpr double first_shot_frames = 300;  // from its creation, before its fight too
  static constexpr double frames_a_health = 60;     // between shot decisions, for each health left
  static constexpr double aim_frames = 36;
  static constexpr double reload_frames = 132;  // from the release
  static constexpr double first_heart_frames = 30;
  static constexpr double heart_frames = 90;
  static constexpr double first_smoke_frames = 12;
  static constexpr double smoke_frames = 12;
  static constexpr double first_face_frames = 60;
  static constexpr double face_frames = 60;
  static constexpr double invincible_frames = 60;
  static constexpr int top_speed = 12;    // units, less one for each health left
  static constexpr int smoking_at = 4;    // below this much health
  static constexpr int face_chances = 4;  // one in so many, a second, it turns toward him
  static constexpr int bubble_chances = 16;
  static constexpr double hop = 50;             // units, upward, at a hit
  static constexpr double dead_fall_cap = 24;   // units
  static constexpr double torpedo_speed = 2.5;  // pixels a frame

  static void describe(kind<boss15>& k);

  void create(world& w) override;
  void room_started(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void end_step(world& w) override;

  // The torpedo, the mask and its hop kill; the hull itself is only there to be hit.
  bool deadly() const override { return false; }

  // From 6 seconds between shots at full health down to 1 at the last.
  double shot_period() const { return 0.1 + frames_a_health * boss_health; }

  bool shooting = false;
  bool invincible = false;
  double left_shoot_boundary = 0;
  double right_shoot_boundary = 0;

 protected:
  const boss_values& values() const override;
  const walker_looks& looks() const override;
  bool keeps_to_floor_line() const override { return true; }
  void turned(world& w) override;
  void fight(world& w) override;
  void hurt_landing(world& w) override;

 private:
  void decide_on_a_shot();
  void release_torpedo(world& w);
  void release_heart(world& w);
  void smoke(world& w);
  void face_the_hero(world& w);
  void turn_about();
  void blasted(world& w, explosion& blast);

  handle<boss15_mask> mask_;
  // Its choices are its own, so that a fight that runs a frame behind another still meets the
  // same hearts and the same turns.
  random_stream choices_;
};

// The part of the submarine that harms: its hull and legs, without the air over its dome. It
// follows the boss and has no will of its own.
struct boss15_mask : object<boss15_mask, hazards> {
  static void describe(kind<boss15_mask>& k);
};

// What the submarine fires and leaves about: it bursts once, flashing, and goes off 6 frames
// later in a blast that rocks the view.
struct boss15_projectile : object<boss15_projectile, hazards> {
  static constexpr double fuse_frames = 6;
  static constexpr double blast_shake = 0.8;

  void on_timer(world& w, timer_id timer) override;
  void draw(const world& w, canvas& c) const override;

  bool deadly() const override { return !dead; }

  // Only the first counts.
  void burst_projectile();

  bool dead = false;
  bool flash_white = false;

 protected:
  // Numbered after a path mover's own, for the mine.
  enum : timer_id { fuse_timer = path_mover::first_free_timer, first_projectile_timer };

  // The blast at its middle, and it is gone.
  void go_off(world& w);
};

// Flies straight on for 84 frames, trailing smoke, and then arms itself and turns after the hero,
// a degree and a half a frame at most, slower than before. It goes off on the ground, on the hero,
// and once armed on the submarine.
struct boss15_torpedo : object<boss15_torpedo, boss15_projectile> {
  static constexpr double trail_frames = 12;
  static constexpr double dress_frames = 30;
  static constexpr double arm_frames = 84;
  static constexpr double straight_speed = 2.5;  // pixels a frame
  static constexpr double homing_speed = 1.5;
  static constexpr double most_turn = 1.5;  // degrees a frame

  static void describe(kind<boss15_torpedo>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  // Sets it off at `degrees`, the image along its way.
  void launch(double degrees, double speed);

  double heading = 0;  // degrees
  bool chase = false;
  bool can_hit_boss = false;

 private:
  enum : timer_id { trail_timer = first_projectile_timer, dress_timer, arm_timer };

  void home_in(const world& w);
  bool meets_ground(const world& w) const;
  void touch_hero(world& w, hurtboxes& hero);
  void touch_boss(world& w, boss15& submarine);
};

// A sea mine on a chain of nothing, for a stage that wants one: it rides its path, if it has one,
// and pops on a wall or a ceiling in its way, or on the hero.
struct boss15_mine : travelling<boss15_mine, boss15_projectile> {
  static void describe(kind<boss15_mine>& k);

  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  path_style travel_style(const world& w) const override;

 private:
  void touch_hero(world& w, hurtboxes& hero);
};

// The submarine after its last landing: it shudders, bursting in blasts for two seconds and a
// half, and then flies apart and leaves the key where it stood.
struct boss15_dead : object<boss15_dead, bursting_remains> {
  static constexpr double first_blast_frames = 12;
  static constexpr double blast_frames = 18;
  static constexpr int blasts = 8;
  static constexpr double whole_frames = 150;
  static constexpr double blast_reach = 64;  // from its middle
  static constexpr double blast_half = 72;
  static constexpr int blast_puffs = 3;
  static constexpr int gib_count = 18;
  static constexpr int gib_spread = 138;
  static constexpr double gib_drop = 120;  // below its top

  static void describe(kind<boss15_dead>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

 private:
  enum : timer_id { blast_timer = first_remains_timer };

  double burst_frames() const override { return whole_frames; }
  void scatter(world& w) override;
  void blast(world& w);

  int blasts_left_ = blasts;
};

// One of the blasts that shake the wreck. It plays once and is gone.
struct boss15_dead_explosion : object<boss15_dead_explosion, decor> {
  static void describe(kind<boss15_dead_explosion>& k);
  void step(world& w) override;
};

// A plate, a rivet or a porthole of the submarine, falling slowly as things fall on the moon.
struct boss15_gibs : object<boss15_gibs, bouncing_gib> {
  static void describe(kind<boss15_gibs>& k);
  void create(world& w) override;

 protected:
  gib_style style() const override;

 private:
  void touch_liquid(world& w, still_liquids& liquid);
};

}  // namespace quorbel
