#pragma once

#include "enemies/conduct.h"

namespace quorbel {

struct swoop {
  double dip;         // at the middle of a crossing; negative for a rise
  double dip_frames;  // each way
  double crossing_frames;
};

// Flies to and fro between two points, through anything, along a curve.
struct swooper : object<swooper, hazards> {
  static void describe(kind<swooper>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

  bool left = false;  // the way of the next crossing

 protected:
  enum : timer_id { crossing_timer, recover_timer, flip_timer, first_free_timer };

  virtual swoop course() const = 0;

  // A crossing has begun. It is for the type to time the flip and the next one.
  virtual void plan_next_crossing(const world& w) = 0;
};

}  // namespace quorbel
