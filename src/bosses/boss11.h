#pragma once

#include "bosses/boss.h"
#include "bosses/bursting_remains.h"
#include "enemies/bouncing_gib.h"
#include "hazards/bursting_hazards.h"

namespace quorbel {

struct big_crate;

// Big Gumbo, the bog's own chef: a bullfrog in a tall white hat who sits in a wallow at one end of
// his kitchen, and every four seconds hops and flips a giant banger out of his pan to roll along
// the floor to the far wall. Only a big crate dropped on him from the hoppers above hurts him. Each
// hit sends him down his tunnel and up in the wallow at the other end, and the kitchen shifts as he
// goes: the chute gates slide, the ledges slosh a tile along, and the buttons of his new end come
// up.
struct boss11 : object<boss11, boss> {
  enum : timer_id {
    attack_timer = boss::first_boss_timer,
    sizzle_timer,
    come_in_timer,
    settle_timer,
  };

  static constexpr double first_attack_frames = 6;  // from the fight's start
  static constexpr double attack_frames = 240;
  static constexpr double sizzle_frames = 6;   // from the hop to its sound
  static constexpr double slide_frames = 24;   // out of his wallow, and into the other
  static constexpr double slide_in = 160;      // from the far marker
  static constexpr double ledge_shift = 32;    // every ledge of either side, at each change of end
  static constexpr point banger_left{6, 44};   // where it leaves him, from his top-left corner
  static constexpr double banger_right = 156;  // from his right edge
  static constexpr double banger_y = 44;
  static constexpr double banger_speed = 32;  // units

  static void describe(kind<boss11>& k);

  void on_timer(world& w, timer_id timer) override;

  // The buttons of his end, which a miss or his change of end gives the hero back.
  void give_buttons_back(world& w) const;

  bool left = false;  // false: he sits at the left end and fires to the right

 protected:
  const boss_values& values() const override;
  void begin_fight(world& w) override;
  void fight(world& w) override;
  sprite_id hurt_look() const override;
  sound_id scream() const override;
  void recover(world& w) override;

 private:
  void attack(world& w);
  void flip_banger(world& w);
  void go_out(world& w);
  void come_in(world& w);
  void settle(world& w);
  void touch_crate(world& w, big_crate& crate);
};

// A giant sausage that rolls along the floor from the pan to the first wall of ground, straight
// through anything else, and then sinks away into the bog. It kills the hero on touch.
struct big_sausage : object<big_sausage, bursting_hazards> {
  static constexpr double stop_shake = 0.7;
  static constexpr double sink_delay_frames = 6;
  static constexpr double sink_frames = 30;
  static constexpr double gone_frames = 36;  // from the start of the sinking
  static constexpr int slowest_roll = 70;    // hundredths of its sprite's rate
  static constexpr int fastest_roll = 130;

  static void describe(kind<big_sausage>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  // Four puffs and a splat, and it is gone. Nothing in the game asks it to.
  void burst_projectile(world& w) override;

  bool dead = false;  // it has stopped

 private:
  enum : timer_id { sink_timer, gone_timer };

  void stop(world& w);
};

// What is left of him after his third crate: he flashes and wobbles a second, then goes up in a
// shower of hat, pan and sausage, and the key drops out where he sat.
struct boss11_dead : object<boss11_dead, bursting_remains> {
  static constexpr int gib_count = 10;
  static constexpr int gib_spread = 138;
  static constexpr double gib_drop = 120;  // below his top

  static void describe(kind<boss11_dead>& k);

  void create(world& w) override;

 private:
  void scatter(world& w) override;
};

// A piece of his kitchen: his hat, his pan, a slice of banger.
struct boss11_gibs : object<boss11_gibs, bouncing_gib> {
  static void describe(kind<boss11_gibs>& k);
  void create(world& w) override;
};

}  // namespace quorbel
