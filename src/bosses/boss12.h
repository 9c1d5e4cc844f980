#pragma once

#include "bosses/boss.h"
#include "bosses/bursting_remains.h"
#include "enemies/bouncing_gib.h"

namespace quorbel {

struct boss12_cactus;

// Wing Commander Yolk, a hard-boiled egg in flying goggles who has sat in the giant egg timer for
// three thousand years, waiting to be done. He hovers on the propeller in his cap and follows the
// hero along his arena, and every so often stops to drop a bomb and laugh at it. A bomb bursts on
// the ground or on one of the arena's cacti, and a blast throws a cactus up eight tiles: one that
// meets him on the way cracks him. At his last health he loses his temper, sweeps the arena from
// end to end half as fast again, steaming, and bombs without stopping.
struct boss12 : object<boss12, boss> {
  // Each timer that another sets comes before it, so that it is not counted down in the pass that
  // set it.
  enum : timer_id {
    settle_timer = boss::first_boss_timer,
    laugh_timer,
    resume_timer,
    drop_timer,
    bomb_run_timer,
    angry_bomb_timer,
    smoke_start_timer,
    smoke_timer,
  };

  static constexpr double first_run_frames = 6;  // from the fight's start
  static constexpr double drop_frames =
      48;  // from a run's start to its bomb, and between angry bombs
  static constexpr double laugh_frames = 36;    // from the drop
  static constexpr double settle_frames = 48;   // from the laugh
  static constexpr double resume_frames = 120;  // from the drop
  static constexpr double next_run_frames = 270;
  static constexpr double smoke_frames = 18;
  static constexpr double smoke_delay_frames = 6;  // from his temper to the first steam
  static constexpr double dead_zone = 32;  // about his middle, in which the hero does not draw him
  static constexpr double sweep_factor = 1.5;
  static constexpr point bomb_at{48, 32};  // from his top-left corner

  static void describe(kind<boss12>& k);

  void on_timer(world& w, timer_id timer) override;
  void room_started(world& w) override;

  double middle() const { return x + width() / 2; }
  bool angry() const { return boss_health <= 1; }

  double boundary_left = 0;
  double boundary_right = 0;
  bool stopped = false;
  bool left = false;  // the way his sweep is heading

 protected:
  const boss_values& values() const override;
  void begin_fight(world& w) override;
  void fight(world& w) override;
  sprite_id hurt_look() const override;
  sound_id scream() const override;
  void recover(world& w) override;

 private:
  void start_bomb_run();
  void drop_bomb(world& w);
  void follow(const world& w);
  void sweep();
  void smoke(world& w);
  void touch_cactus(world& w, boss12_cactus& cactus);
  void crack_up(world& w);
};

// What is left of him after his last hit: he hangs in the air a second, flashing at first and
// cracked all over, and then bursts into shell, lets the key go down to the floor and sinks the
// cacti.
struct boss12_dead : object<boss12_dead, bursting_remains> {
  static constexpr double key_floor = 1536;  // the room's y that his key goes down to
  static constexpr double key_frames = 18;
  static constexpr double key_rest_frames = 18.6;
  static constexpr int gib_count = 10;
  static constexpr int gib_spread = 138;
  static constexpr double gib_drop = 120;  // below his top

  static void describe(kind<boss12_dead>& k);

  void create(world& w) override;

 private:
  void after_burst(world& w, lock_key& key) override;
  void scatter(world& w) override;
};

// A piece of his shell.
struct boss12_gibs : object<boss12_gibs, bouncing_gib> {
  static void describe(kind<boss12_gibs>& k);
  void create(world& w) override;
};

}  // namespace quorbel
