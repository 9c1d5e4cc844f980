#pragma once

#include "stage/decor.h"

// Things that show a moment and then remove themselves. Any sound, shake or rumble that goes with
// the moment is their creator's business. Puffs are in stage/puff.h.

namespace quorbel {

// Wobbles upward, faster and faster, until it has left the view.
struct rising_bubble : object<rising_bubble, decor> {
  static void describe(kind<rising_bubble>& k);
  void create(world& w) override;
  void step(world& w) override;
};

// Covers the view and fades.
struct white_flash : object<white_flash, decor> {
  void step(world& w) override;
  void draw(const world& w, canvas& c) const override;
};

// Floats up from where it is made, for a short while.
struct floating_sign : object<floating_sign, decor> {
  void on_timer(world& w, timer_id timer) override;

 protected:
  enum : timer_id { end_timer };
};

struct snooze_z : object<snooze_z, floating_sign> {
  static void describe(kind<snooze_z>& k);
  void create(world& w) override;
};

struct floating_heart : object<floating_heart, floating_sign> {
  static void describe(kind<floating_heart>& k);
  void create(world& w) override;
};

// A ball of fire that plays once and ends in smoke.
struct explosion_orb : object<explosion_orb, decor> {
  static void describe(kind<explosion_orb>& k);
  void step(world& w) override;
};

// A big one that throws out four more. Its top-left corner lies half_size from its centre.
struct explosion : object<explosion, explosion_orb> {
  static constexpr double half_size = 80;

  static void describe(kind<explosion>& k);
  void create(world& w) override;

  double reach = 96;
};

struct explosion_small : object<explosion_small, explosion> {
  explosion_small() { reach = 32; }

  static void describe(kind<explosion_small>& k);
};

// An explosion of either size over the middle of `source`, at its depth.
void explode_at(world& w, const instance& source);
void explode_small_at(world& w, const instance& source);

}  // namespace quorbel
