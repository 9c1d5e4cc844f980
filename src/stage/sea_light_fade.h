#pragma once

#include "stage/decor.h"

namespace quorbel {

// Pulses the background layers that are tagged "pulse". Its x is their brightness in per cent.
struct sea_light_fade : object<sea_light_fade, decor> {
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  bool sea_light_in = true;
};

}  // namespace quorbel
