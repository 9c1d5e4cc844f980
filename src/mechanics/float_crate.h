#pragma once

#include "mechanics/hover.h"
#include "mechanics/spare_settings.h"
#include "stage/families.h"

namespace quorbel {

// A crate afloat: a platform that bobs, and holds still under the hero.
struct float_crate : object<float_crate, platforms>, spare_settings {
  static void describe(kind<float_crate>& k);

  void create(world& w) override;
  void step(world& w) override;

  // An arena's water sets it while it rises or sinks: the crate keeps up, hero or no hero.
  bool water_moving = false;

 private:
  double resting_y(const world& w) const;

  hover bob_{24, 30, 4};
  double start_y_ = 0;
  bool follows_water_ = false;
};

}  // namespace quorbel
