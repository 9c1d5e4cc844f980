#pragma once

#include "engine/kind.h"
#include "engine/world.h"
#include "stage/families.h"

namespace quorbel {

struct boss12;
struct boss12_explosion;

// A cactus of boss 12's arena, stood on its floor under his path. A blast shoots it up eight tiles,
// and then it sinks back to where it grew; on the way up it stops against him, if he is over it.
// It harms nobody. Once he is beaten it sinks into the sand for good.
struct boss12_cactus : object<boss12_cactus> {
  static constexpr double rise = 256;
  static constexpr double top_frames = 12;  // at the top of its rise
  static constexpr double return_frames = 18;
  static constexpr double rest_frames =
      19.2;  // from the start of the return until it can rise again
  static constexpr double flash_frames = 12;  // after the last touch of a blast
  static constexpr double hide_frames = 120;
  static constexpr double sink = 64;
  static constexpr double on_boss = 128;  // below his top, where it stops when it meets him
  static constexpr double bump_shake = 0.8;

  static void describe(kind<boss12_cactus>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  // Its user event: a blast has reached it. Ignored while it is out.
  void raise(world& w);

  // The fight is over: two seconds from now it sinks away.
  void hide_for_good();

  double origin_y = 0;
  bool moving = false;
  bool go = false;
  bool flash_white = false;
  bool hide = false;

 private:
  enum : timer_id { top_timer, rest_timer, flash_timer, hide_timer };

  void touch_blast(world& w, boss12_explosion& blast);
  void touch_boss(world& w, boss12& target);
  void go_back(world& w);

  bool hidden_ = false;
};

// One of his bombs. It falls straight down at a steady speed, and a moment after it lands on the
// ground or on a cactus it bursts.
struct boss12_bomb : object<boss12_bomb, hazards> {
  static constexpr double fall_speed = 16;  // units
  static constexpr double fuse_frames = 6;
  static constexpr double reach = 80;  // from its middle to the blast's corner
  static constexpr double burst_shake = 0.8;

  static void describe(kind<boss12_bomb>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  bool spent = false;

 private:
  enum : timer_id { fuse_timer };

  void touch_cactus(world& w, boss12_cactus& cactus);
  void land();
};

// The blast of a bomb: five tiles across, deadly while it flares, gone when its flames have.
struct boss12_explosion : object<boss12_explosion, hazards> {
  static constexpr double deadly_share = 0.5;  // of its flames

  static void describe(kind<boss12_explosion>& k);

  void step(world& w) override;
  bool deadly() const override;
};

}  // namespace quorbel
