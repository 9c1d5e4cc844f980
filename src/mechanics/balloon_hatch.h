#pragma once

#include "mechanics/switch_channel.h"
#include "stage/families.h"

namespace quorbel {

// Lets a balloon go each time a timer button of its channel is pressed.
struct balloon_hatch : object<balloon_hatch, walls>, timed_device {
  static void describe(kind<balloon_hatch>& k);

  void step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  sort device_sort() const override { return sort::balloon_hatch; }
  void set_off(world& w) override { release_balloon(w); }

  // Ignored for half a second after the last.
  void release_balloon(world& w);

  double balloon_speed = -10;  // units

 private:
  enum : timer_id { reload_timer };
};

}  // namespace quorbel
