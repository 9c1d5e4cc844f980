#pragma once

#include "engine/kind.h"
#include "engine/world.h"

namespace quorbel {

struct big_crate;

// A hatch in the sky over one side of Lugsworth's beach that drops a barrel when he calls for one
// from its side: the left side's first, and then each side in turn. It drops nothing by itself, so
// his arena begins with a barrel of its own.
struct boss14_crate_generator : object<boss14_crate_generator> {
  enum : timer_id { drop_timer };

  static void describe(kind<boss14_crate_generator>& k);

  void on_timer(world& w, timer_id timer) override;

  // Its barrel comes `frames` from now.
  void drop_in(double frames) { timers.set(drop_timer, frames); }
  bool dropping() const { return timers.running(drop_timer); }

  bool left = false;  // the side that it serves
};

// Where a barrel that missed him ends: it is taken away, and the next is called.
struct boss14_crate_destroy : object<boss14_crate_destroy> {
  static void describe(kind<boss14_crate_destroy>& k);

 private:
  void touch_crate(world& w, big_crate& barrel);
};

// Whether any barrel but `spent` is still about, or about to drop.
bool barrel_in_play(const world& w, const big_crate* spent = nullptr);

}  // namespace quorbel
