#pragma once

#include <array>

#include "bosses/boss.h"
#include "bosses/bursting_remains.h"
#include "enemies/bouncing_gib.h"

namespace quorbel {

struct boss13_outline;
struct boss13_hurt;
struct boss13_hurt_pos;
struct boss13_slice;
struct boss13_water;

// What every slice of the loaf does once the fight is on: it hops twice one way, turns with the
// others and hops twice back, never below the floor it was placed on. The leading slice, which is
// the boss, and the two behind it all hop by these rules; only the leading slice decides the turn.
struct loaf_slice {
  enum : timer_id {
    hop_timer = boss::first_boss_timer,
    stand_timer,
    turn_timer,
    slice_flash_timer,
    hurt_fall_timer,
    hurt_end_timer,
  };

  static constexpr double hop_rise = 90;     // units, up
  static constexpr double hop_speed = 17.6;  // units, along
  // The cap of a fall is a half of this, in units; a quarter at sea.
  static constexpr double gravity_speed = 48;
  static constexpr double pull = 2;  // units a frame, each frame
  static constexpr double sea_pull = 0.9;
  static constexpr double crouch_frames = 6;
  static constexpr double next_hop_frames = 108;   // from a landing
  static constexpr double turn_rest_frames = 180;  // from the landing before a turn to the next hop
  static constexpr double turn_frames = 120;       // from the leading slice's landing to the turn
  static constexpr double slide_frames = 24;
  static constexpr double spacing = 12;  // between the slices of the train
  static constexpr int max_hops = 2;

  // 1 leads; 2 and 3 follow it, 12 and 24 px behind.
  int number = 1;
  bool left = true;
  double start_y = 0;
  bool on_ground = true;
  bool hopping = false;
  bool stop = false;
  int hops = 0;
  bool hurt_jump = false;
  handle<boss13_outline> outline;
  handle<boss13_hurt> hurt_actor;

  // One hop, fired by its own hop timer.
  void boss13_hop(instance& self);

  // Turns the other way and slides into its new place in the train.
  void turn(world& w, instance& self);

  // The slice stands in for its hurt look, lifted by the leading slice's offset.
  void show_boss13_hurt(world& w, const instance& self);
  void end_hurt_display(world& w);

  sprite_id standing_look() const;
  sprite_id crouching_look() const;
  sprite_id hurt_look() const;
  sprite_id dead_look() const;

 protected:
  void make_outline(world& w, const instance& self);

  // The first two rules of every frame: the floor, and the fall. Gives whether it is on its floor.
  bool keep_to_floor(world& w, instance& self) const;

  // The third: its landing. Gives whether a hop ended that was the last before a turn.
  bool land(world& w, instance& self, bool at_floor);

  // The last thing in a frame: its outline, and its hurt picture, follow it.
  void follow_with_outline(world& w, instance& self, const boss13_hurt_pos* offset,
                           bool flashing) const;

  // The timers that every slice has.
  void on_slice_timer(instance& self, timer_id timer);
};

// Duke Doughbury: the last three slices of a loaf that went down a drain years ago, stale, proud
// and a little green. He hops about his sewer basin as a train of slices, one after another, and
// kills whoever he lands on. The slime that the arena's buttons raise makes him soggy: each rise
// that reaches the leading slice costs him a health, and none counts again until it has drained.
// After four soggy slices he falls apart, smokes, bursts into crumbs and leaves the key.
struct boss13 : object<boss13, boss>, loaf_slice {
  static constexpr int health = 4;
  static constexpr double hurt_lift = 80;  // how high the hurt display rises
  static constexpr double hurt_rise_frames = 18;
  static constexpr double hurt_fall_frames = 12;
  // When each slice first hops, from the fight's start: the slices go 36 frames apart.
  static constexpr std::array<double, 3> first_hops{42, 78, 114};

  static void describe(kind<boss13>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void end_step(world& w) override;
  void draw(const world& w, canvas& c) const override;
  void on_removed(world& w) override;

  bool invincible = false;
  handle<boss13_slice> slice2;
  handle<boss13_slice> slice3;
  handle<boss13_hurt_pos> hurt_pos;

 protected:
  const boss_values& values() const override;
  void begin_fight(world& w) override;
  void fight(world& w) override;

 private:
  template <class Each>
  void each_slice(world& w, Each each);

  void touch_water(world& w, boss13_water& water);
  void flash_followers(world& w);
  void fall_apart(world& w);
};

// The second and third slices: they have no will of their own, and hop by the same rules.
struct boss13_slice : object<boss13_slice, hazards>, loaf_slice {
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;
  void draw(const world& w, canvas& c) const override;
  void on_removed(world& w) override;

  bool deadly() const override { return !dead; }

  bool go = false;
  bool dead = false;
  bool flash_white = false;
  handle<boss13_hurt_pos> hurt_pos;
};

struct boss13_slice2 : object<boss13_slice2, boss13_slice> {
  static void describe(kind<boss13_slice2>& k);
};

struct boss13_slice3 : object<boss13_slice3, boss13_slice> {
  static void describe(kind<boss13_slice3>& k);
};

// The dark crust behind each slice, that tells one from the next while they overlap.
struct boss13_outline : object<boss13_outline> {
  static void describe(kind<boss13_outline>& k);
};

// What a slice shows while it reels from a soaking, in its place.
struct boss13_hurt : object<boss13_hurt> {
  static void describe(kind<boss13_hurt>& k);
  void draw(const world& w, canvas& c) const override;

  bool flash_white = false;
};

// Unseen: its y is how far above its slice each hurt picture stands.
struct boss13_hurt_pos : object<boss13_hurt_pos> {
  double start_y = 0;
  void create(world& /*w*/) override { start_y = y; }
};

// What is left of a slice: it flashes, lies smoking for two seconds, and bursts into crumbs. The
// leading slice's remains leave the key.
struct boss13_dead : object<boss13_dead, bursting_remains> {
  static constexpr double burst_delay = 132;
  static constexpr double smoke_frames = 12;
  static constexpr int smoke_puffs = 8;
  static constexpr int smoke_spread = 24;
  static constexpr int gib_count = 7;
  static constexpr int gib_spread = 138;
  static constexpr double gib_drop = 120;  // below its top

  static void describe(kind<boss13_dead>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

 protected:
  double burst_frames() const override { return burst_delay; }
  void after_burst(world& w, lock_key& key) override;
  void scatter(world& w) override;

 private:
  enum : timer_id { smoke_timer = first_remains_timer };

  void smoke(world& w);
};

struct boss13_dead_slice : object<boss13_dead_slice, boss13_dead> {
  static void describe(kind<boss13_dead_slice>& k);

 protected:
  bool leaves_key() const override { return false; }
};

// A crumb of him. It splashes once in the slime.
struct boss13_gibs : object<boss13_gibs, bouncing_gib> {
  static void describe(kind<boss13_gibs>& k);
  void step(world& w) override;

 private:
  void touch_water(world& w, boss13_water& water);
};

}  // namespace quorbel
