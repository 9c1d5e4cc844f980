#pragma once

#include "stage/hovering.h"

namespace quorbel {

// Opens the locked blocks of its number. Whoever makes one and moves it calls pause_hover() first.
struct lock_key : hovering<lock_key> {
  static void describe(kind<lock_key>& k);

  void draw(const world& w, canvas& c) const override;

  // The hero's touch. Only the first counts, and a key that fits nothing stays where it is.
  void collect_key(world& w);

  int key_number = 0;

 private:
  bool unlocked_ = false;
};

}  // namespace quorbel
