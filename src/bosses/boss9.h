#pragma once

#include "bosses/boss.h"
#include "enemies/projectile.h"
#include "engine/random.h"

namespace quorbel {

struct boulder;
struct boulder_kill;
struct boss9_turn_left;
struct boss9_turn_right;

// Gobblestone, Idol of the Feast: a squat stone god on a plinth, who hops up and down his hall
// between two turn markers and now and then flings a pair of roast drumsticks up and to either
// side. Nothing the hero does hurts him; the temple's boulders do, when the arena's buttons call
// them. After his last hit he turns to spinning rubble that drifts to the boulders' drain and
// leaves the key there.
struct boss9 : object<boss9, boss> {
  enum : timer_id {
    decide_timer = first_boss_timer,
    hop_timer,
    throw_timer,
    after_throw_timer,
    turn_timer,
  };

  static constexpr double rise_speed = 70;  // units, up, as he leaves his floor
  static constexpr double hop_speed = 23.5;
  static constexpr double pull = 1.4;           // units a frame, each frame
  static constexpr double fastest_fall = 33.6;  // pixels a frame
  static constexpr double think_frames = 42;    // from a landing to his next move
  static constexpr double hurt_think_frames = 24;
  static constexpr double crouch_frames = 6;  // before a hop leaves the floor, or a throw lets go
  static constexpr double throw_rest_frames = 90;
  static constexpr double turn_frames = 12;
  static constexpr double slide_frames = 18;
  static constexpr int throw_chances = 5;  // one move in so many is a throw

  static constexpr double landing_shake = 0.8;
  static constexpr double hit_shake = 1.2;
  static constexpr int possums = 5;

  static void describe(kind<boss9>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  // His two moves. A hop waits for the floor and for a throw to end; a throw only for the last.
  void boss9_hop(world& w);
  void boss9_throw(world& w);

  bool on_ground = false;
  bool shoot = false;
  bool no_thud = true;  // his first landing, as the fight starts, is a quiet one
  bool adjust_position = false;
  double adjust_x = 0;

 protected:
  const boss_values& values() const override;
  void begin_fight(world& w) override;

 private:
  void keep_to_floor(world& w);
  void land(world& w);
  void decide(world& w);
  void let_go_of_legs(world& w);
  void settle_look();
  void turn(world& w, const instance& marker, bool to_left);
  void touch_boulder(world& w, boulder& stone);
  void touch_turn_left(world& w, boss9_turn_left& marker);
  void touch_turn_right(world& w, boss9_turn_right& marker);
  void crumble(world& w);

  // His moves are his own: they come from a stream of their own, so that a fight that runs a frame
  // behind another still meets the same hops and throws in the same order.
  random_stream choices_;
};

// Where he turns: one that he meets while facing right turns him left, and the other the other way.
// Either also sets him down on its middle at his next landing. Unseen, a tile square.
struct boss9_turn_left : object<boss9_turn_left> {
  static void describe(kind<boss9_turn_left>& k);
};

struct boss9_turn_right : object<boss9_turn_right> {
  static void describe(kind<boss9_turn_right>& k);
};

// A roast drumstick of stone, thrown up in an arc. It splats on the first ground or wall that it
// meets, and kills the hero on the way.
struct big_chicken_leg : object<big_chicken_leg, projectile> {
  static constexpr double drift = 8;  // units, its pace sideways after the first frame
  static constexpr double pull = 2;
  static constexpr double fastest_fall = 48;  // units

  static void describe(kind<big_chicken_leg>& k);

  void step(world& w) override;

  bool flies_left() const;
};

// What is left of Gobblestone: rubble that spins as it drifts toward the boulders' drain (the
// room's first boulder_kill), drops into it and leaves the arena's key there, which moves to the
// room's y 832 and waits. It keeps its height until it is over the drain. Without a drain, or if it
// falls out of the room, the key comes where it is.
struct boss9_dead : object<boss9_dead> {
  static constexpr double flash_frames = 6;
  static constexpr double turning_speed = 400;
  static constexpr double drift = 10;          // units
  static constexpr double window = 10;         // pixels either side of the drain's middle
  static constexpr double pull = 2;            // units a frame, each frame
  static constexpr double gravity_speed = 48;  // pixels a frame
  static constexpr double key_height = 832;    // the room's y at which his key waits
  static constexpr double key_frames = 18;

  static void describe(kind<boss9_dead>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  bool dead = false;
  bool flash_white = true;
  bool has_target = false;
  double x_target = 0;

 private:
  enum : timer_id { flash_timer };

  void touch_drain(world& w, boulder_kill& drain);
  void leave_key(world& w, point at);
};

}  // namespace quorbel
