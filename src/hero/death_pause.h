#pragma once

#include "engine/object.h"

namespace quorbel {

// Holds the picture of a death for half a second. Only the flash, the shaking camera and a ring of
// puffs go on.
struct death_pause : object<death_pause> {
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void draw_step(world& w) override;
  void draw(const world& w, canvas& c) const override;
  void room_ended(world& w) override;

 private:
  enum : timer_id { end_timer, puffs_timer };

  snapshot frozen_;
};

}  // namespace quorbel
