#pragma once

#include "bosses/boss.h"

namespace quorbel {

struct switch_blocks;

// The looks of a walker, each for both facings but the turn.
struct walker_looks {
  two_ways walking;
  sprite_id turning;
  two_ways falling;
  two_ways falling_deeper;  // from 24 frames into its wait over the hole
};

// A boss that paces its floor line from tile wall to tile wall (bosses 1, 3, 7, 8 and 15). The pit
// walkers among them drop through an open hole in their floor onto whatever waits below, are
// thrown up by it, and land on the lid that closes behind them.
//
// Each frame of its fight: the hole test, the pace or the turn, gravity, and then the landing.
struct walking_boss : object<walking_boss, boss> {
  enum : timer_id {
    turn_timer = boss::first_boss_timer,
    deeper_timer,
    drop_timer,
    first_walker_timer
  };

  static constexpr double turn_frames = 4.8;
  static constexpr double wall_probe_height = 4;  // above its bottom edge
  static constexpr double hang_frames = 30;       // over the hole, before the drop
  static constexpr double deeper_frames = 24;
  static constexpr double drop_speed = units(100);
  static constexpr double floor_walker_reach = 32;

  // What waits in a pit throws its boss back up; the last hit throws it higher, to fall slower.
  static constexpr double pit_hurt_throw = units(100);
  static constexpr double pit_death_throw = units(120);
  static constexpr double pit_dead_fall_cap = units(24);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

  bool fall = false;
  bool no_gravity = false;
  double gravity_speed = 48;  // the cap of its fall, pixels a frame

 protected:
  virtual const walker_looks& looks() const = 0;

  // A pit walker hit by what waits below. No shake, rumble or cry: the landing brings those.
  void thrown_from_pit(world& w, const hazards& hazard);

  // A hole that it drops through: by default a boss-pit button block. Every block that it closes
  // under itself as it rises: by default every button block.
  virtual bool is_hole(const switch_blocks& block) const;
  virtual bool closes_under_it(const switch_blocks& block) const;

  // Bosses 7 and 15 keep to their floor line: they walk over an open hole as if it were ground,
  // never sink below the line, feel gravity whenever they are above it, and look a tile ahead of
  // their box for walls. The others look a step ahead.
  virtual bool keeps_to_floor_line() const { return false; }
  double wall_reach() const { return keeps_to_floor_line() ? floor_walker_reach : walk_speed; }

  // It has landed after a hit; the frame has already cleared `hurt` and `fall`. A dead boss leaves
  // its remains here and is removed.
  virtual void hurt_landing(world& w) = 0;

  // It has just turned at a wall.
  virtual void turned(world& /*w*/) { hspeed = toward(face_left, walk_speed); }

  // The floor-line walkers begin their fights facing left, in their stride.
  void begin_fight(world& w) override;
  bool walking() const { return looks().walking.has(sprite); }

  // It swings round on the spot in one of these looks, and walks on once the turn has played.
  void swing_round(const two_ways& turning);

  // Back into its stride once one of these looks has played through.
  void stride_after(const two_ways& look);

  void walk(world& w);
  void look_for_hole(world& w);

  // Gravity, and a landing on the ground or on a wall; gives whether it stands on either.
  bool fall_and_land(world& w);

  void fight(world& w) override;

  // A tile wall at its feet, just ahead: it turns.
  void turn_at_walls(world& w);

 private:
  bool on_tiles(const world& w, int below) const;
  bool land_on_walls(world& w);
  void settle();
  void land_hurt(world& w);

  double previous_x_ = 0;
};

}  // namespace quorbel
