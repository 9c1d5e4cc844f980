#pragma once

#include "stage/decor.h"

namespace quorbel {

// The sign over somebody who has had a shock.
struct exclamation : object<exclamation, decor> {
  enum : timer_id { end_timer };

  static void describe(kind<exclamation>& k);
  void step(world& /*w*/) override { hold_last_frame(); }
  void on_timer(world& w, timer_id timer) override;
};

// Shows one for a while, `rise` above the enemy's top, leaning toward the hero.
void exclaim(world& w, const instance& enemy, bool hero_on_left, double rise, double frames);

}  // namespace quorbel
