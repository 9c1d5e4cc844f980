#include <algorithm>
#include <string>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "engine/world.h"
#include "frame/units.h"
#include "stage/decor.h"

namespace quorbel {

// A possum that has lost its grip on a boulder made of possums.
struct boulder_possums : object<boulder_possums, decor> {
  static constexpr int looks = 8;

  void create(world& w) override {
    const int heading = w.whimsy.between(0, 360);
    set_motion(units(w.whimsy.between(10, 60)), heading);
    sprite = sprite_named("spr_boulder_possum" + std::to_string(w.whimsy.between(1, looks)));
  }

  void step(world& w) override {
    vspeed = std::min(vspeed + acceleration(2), units(48));
    if (y > w.room().height) w.remove(*this);
  }
};
QUORBEL_OBJECT(boulder_possums);

}  // namespace quorbel
