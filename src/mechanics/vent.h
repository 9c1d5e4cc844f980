#pragma once

#include "frame/units.h"
#include "mechanics/periodic_spawner.h"
#include "mechanics/spare_settings.h"

namespace quorbel {

// A generator in the floor, which lets up something that floats.
template <class T>
struct vent : periodic_spawner<T>, spare_settings {
  static constexpr double rise_speed = units(6);

  // It takes a boulder generator's settings too, though nothing that it makes ever rolls.
  static void vent_settings(kind<T>& k) {
    k.sits(anchor::floor);
    vent::spawner_settings(k);
    for (const char* name : {"ground_go_left", "ground_go_right", "middle_bottom"}) {
      spare_flag(k, name);
    }
    for (const char* name : {"ground_speed", "slow_speed"}) spare_number(k, name, 0, 100);
  }
};

}  // namespace quorbel
