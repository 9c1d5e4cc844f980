#pragma once

#include "bosses/bursting_remains.h"
#include "bosses/walking_boss.h"

namespace quorbel {

// Maureen, a raspberry jelly in her best pearls, who has decided that the hero is the one. She
// pours out heart balloons as she paces her floor, and drops the key to her own trapdoor herself:
// each time the hero takes it, the lid opens, she walks onto the hole and falls on what waits
// below. Her last fall leaves her wobbling, and then she bursts.
struct boss8 : object<boss8, walking_boss> {
  enum : timer_id { heart_timer = walking_boss::first_walker_timer };

  static constexpr int lid_lock = 1;  // the number of her trapdoor's locks and of her keys

  // Her keys lie on one line across the arena: the first in the middle, the others anywhere
  // within 220 pixels of it.
  static constexpr point first_key_at{496, 672};
  static constexpr int key_scatter = 220;

  static constexpr double heart_frames = 30;
  static constexpr int small_heart_chances = 16;  // one heart in so many cannot be bounced on

  static void describe(kind<boss8>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

 protected:
  const boss_values& values() const override;
  const walker_looks& looks() const override;
  bool is_hole(const switch_blocks& block) const override;
  bool closes_under_it(const switch_blocks& block) const override;
  void begin_fight(world& w) override;
  void hurt_landing(world& w) override;

 private:
  void touch_hazard(world& w, hazards& hazard);
  void release_heart(world& w);
  void drop_key(world& w, point at) const;
  void leave_remains(world& w);
};

// Maureen after her last fall: she wobbles, flashing at first, and a second later bursts into
// jelly and the key to the way out.
struct boss8_dead : object<boss8_dead, bursting_remains> {
  static constexpr int gib_count = 10;
  static constexpr int gib_spread = 64;

  static void describe(kind<boss8_dead>& k);

 private:
  void scatter(world& w) override;
};

// A heart too small to bear the hero's weight: it rises until something stops it, and touches
// nobody.
struct boss8_small_heart : object<boss8_small_heart> {
  static void describe(kind<boss8_small_heart>& k);

  void step(world& w) override;
};

}  // namespace quorbel
