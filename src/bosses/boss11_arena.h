#pragma once

#include "stage/families.h"

namespace quorbel {

struct big_crate;

// The gates of boss 11's crate chutes: slabs that slide four tiles aside and back. A gate never
// goes further than one slide from its place, however often it is pushed the same way: pushed left
// it lies 128 pixels left of its place, pushed right it is back in it.
struct boss11_barrier : object<boss11_barrier, walls> {
  static constexpr double travel = 128;
  static constexpr double slide_frames = 12;

  static void describe(kind<boss11_barrier>& k);

  void create(world& w) override;

  void slide(world& w, bool to_the_left);

  bool left = false;  // which of the boss's sides it answers
  double home_x = 0;
};

// A hopper over the arena, loaded with big crates. A completed group of the arena's buttons sets it
// off: it lets a crate fall 18 frames later. The hero cannot stand on what it drops.
struct boss11_crate_generator : object<boss11_crate_generator> {
  static constexpr double drop_frames = 18;

  static void describe(kind<boss11_crate_generator>& k);

  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  void set_drop();

 private:
  enum : timer_id { drop_timer };
};

// The mud at the bottom of a chute, which swallows a crate that missed the boss. While the boss is
// there, that gives the hero the buttons of the boss's side back.
struct boss11_crate_destroy : object<boss11_crate_destroy> {
  static void describe(kind<boss11_crate_destroy>& k);

 private:
  void touch_crate(world& w, big_crate& crate);
};

// Slides every gate that answers `side` (its `left`) one way.
void slide_gates(world& w, bool side, bool to_the_left);

// What a completed group of the arena's buttons does: every hopper lets a crate go, and while the
// boss stands at the left end the gates of `left` slide left, while at the right end the others
// slide right. Without a boss the gates stay put.
void set_off_crate_drop(world& w);

}  // namespace quorbel
