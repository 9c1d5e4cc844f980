#pragma once

#include "mechanics/launch.h"
#include "mechanics/poppable.h"

namespace quorbel {

// Throws the hero up, gives him back his air jump and pops.
struct balloons : object<balloons, poppable> {
  static constexpr looks round_looks{"spr_balloon_appear"_sprite, "spr_balloon_normal"_sprite};
  static constexpr looks heart_looks{"spr_boss8_heart_appear"_sprite,
                                     "spr_boss8_heart_normal"_sprite};

  static void describe(kind<balloons>& k);

  void touch(world& w, hero_body& hero);

 private:
  virtual bool bouncy() const { return formed(); }
  virtual const launch& power() const { return launches::balloon; }
};

// A heart that floats up at the speed its maker gives it, and never comes back.
struct boss8_heart : object<boss8_heart, balloons> {
  static void describe(kind<boss8_heart>& k);

  void create(world& w) override;
  void step(world& w) override;
};

}  // namespace quorbel
