#pragma once

#include "bosses/boss_button.h"
#include "bosses/walking_boss.h"

namespace quorbel {

struct boss7_bee;
struct boss7_gibs;
struct mustard_ball;

// The Squeezer, a walking mustard bottle with a foreman at the wheel, come to make the meadow's
// sunflowers yellower. It cannot be hurt by anything the hero does: it paces its floor, and every
// five seconds stops and squirts ahead of it. The arena's buttons lower the bees' hive into the
// line of its shots; a squirt that splats on the hive lets out three bees, who go for the bottle.
// It ignores trapdoors: it never leaves its floor line.
struct boss7 : object<boss7, walking_boss> {
  enum : timer_id {
    shot_timer = walking_boss::first_walker_timer,
    squirt_timer,
    reload_timer,
    invincible_timer,
  };

  static constexpr double shot_period = 300;  // from its creation, before its fight too
  static constexpr double aim_frames = 36;    // standing, before the squirt
  static constexpr double reload_frames = 36;
  static constexpr double cannonball_speed = 20;  // units
  static constexpr double invincible_frames = 60;
  static constexpr double sting_hop = 50;      // units
  static constexpr double dead_fall_cap = 24;  // units

  static void describe(kind<boss7>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

  bool shooting = false;
  bool invincible = false;

 protected:
  const boss_values& values() const override;
  const walker_looks& looks() const override;
  bool keeps_to_floor_line() const override { return true; }
  void turned(world& w) override;
  void fight(world& w) override;
  void hurt_landing(world& w) override;

 private:
  void try_a_shot();
  void squirt(world& w);
  void stung(world& w, boss7_bee& bee);
  void leave_remains(world& w);
};

// The bees' home, hanging from the meadow tree. The arena's buttons lower it into the line of the
// bottle's squirts for two seconds; mustard that reaches it, high or low, lets out three bees.
struct boss7_hive : object<boss7_hive, arena_devices> {
  static constexpr int driving_buttons = 7;
  static constexpr double drop = 96;
  static constexpr double drop_frames = 18;
  static constexpr double low_frames = 120;
  static constexpr double hit_frames = 18;  // before another squirt can let out more
  static constexpr double flash_frames = 6;
  static constexpr int swarm = 3;

  static void describe(kind<boss7_hive>& k);

  void create(world& w) override;
  void room_started(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void draw(const world& w, canvas& c) const override;

  int driven_by() const override { return driving_buttons; }
  void set_off(world& w, const boss_button& group) override;

  // Ignored while it is down or on its way back up.
  void drop_hive(world& w);

  double start_y = 0;
  double center = 0;  // the middle of its tree
  bool dropped = false;
  bool hit = false;
  bool flash_white = false;

 private:
  enum : timer_id { raise_timer, rest_timer, flash_timer, settle_timer };

  void touch_mustard(world& w, mustard_ball& ball);
};

// Scatters from the hive, and after 36 frames goes for the bottle, closing a sixteenth of the way
// every frame. With no bottle left to sting it flies off.
struct boss7_bee : object<boss7_bee> {
  static constexpr double scatter_frames = 36;
  static constexpr double closing = 16;

  static void describe(kind<boss7_bee>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  bool homing = false;

 private:
  enum : timer_id { scatter_timer };

  handle<boss7> target_;
};

// The squeezed-out bottle: a spring to land on, which squirts at every bounce and makes its
// foreman hop. It stops the hero from the side.
struct boss7_dead : object<boss7_dead, dead_bosses> {
  static constexpr double settle_frames = 18.6;
  static constexpr double squash_frames = 6;
  static constexpr double return_frames = 18;
  static constexpr double bounce_speed = 72;  // units
  static constexpr double squirt_speed = 20;  // units
  static constexpr double foreman_height = 55;
  static constexpr double foreman_throw = 70;  // units
  static constexpr int foreman_spin = 300;

  static void describe(kind<boss7_dead>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

  bool springing = false;

 private:
  enum : timer_id { settle_timer, unsquash_timer, spring_timer };

  void touch_hero(world& w, hero_body& hero);

  bool left_ = true;
  handle<boss7_gibs> foreman_;
};

// The foreman, thrown clear: he bounces where he lands until his head stops spinning, and then
// lies flat, hopping up each time the hero bounces on his bottle.
struct boss7_gibs : object<boss7_gibs> {
  static constexpr double dizzy_frames = 90;
  static constexpr double fall_cap = 48;  // units
  static constexpr int lowest_bounce = 50;
  static constexpr int highest_bounce = 64;
  static constexpr double hop_speed = 20;  // units

  static void describe(kind<boss7_gibs>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  // Only while he lies flat.
  void hop_foreman();

  double start_y = 0;
  int turning_speed = 0;
  bool dead = false;
  bool times_up = false;

 private:
  enum : timer_id { dizzy_timer };
};

}  // namespace quorbel
