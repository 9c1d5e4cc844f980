#pragma once

#include "engine/object.h"
#include "mechanics/launch.h"

namespace quorbel {

// A pinball flipper, which flings what lands on it up and away from its pivot. It watches only for
// the hero: anything else lists the contact itself.
struct flippers : object<flippers> {
  static void describe(kind<flippers>& k);

  void on_timer(world& w, timer_id timer) override;
  void draw(const world& w, canvas& c) const override;
  void touch(world& w, hero_body& hero);

  // It is at rest, and the thing has not come from underneath.
  bool ready_for(const instance& thing) const;

  // Swings, ready or not.
  void fling(world& w, instance& thing, double upward = launches::flipper.on_foot);

  bool springing = false;

 private:
  // The later comes first, so that it is not counted in the frame that sets it.
  enum : timer_id { rest_timer, return_timer };

  // 1 for one that throws to the right, -1 to the left.
  virtual int throw_side() const = 0;
};

}  // namespace quorbel
