#pragma once

#include "hazards/bursting_hazards.h"
#include "hazards/heading.h"

namespace quorbel {

// Flies straight, trailing smoke, until it hits something other than the hero.
struct cannon_ball : object<cannon_ball, bursting_hazards> {
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void burst_projectile(world& w) override;

  heading flies = heading::left;

 private:
  enum : timer_id { smoke_timer };

  bool meets_ground(const world& w) const;
  bool meets_object(const world& w) const;
  bool leaving_cannon(const world& w) const;
};

}  // namespace quorbel
