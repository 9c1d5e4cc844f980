#pragma once

#include <optional>

#include "hazards/falling_hazard.h"
#include "mechanics/crate_surroundings.h"
#include "mechanics/spring.h"

namespace quorbel {

// A stone of any size. It crushes the hero under it but not one who rides it down, and stays as a
// platform where it lands, unless that is in quicksand.
struct falling_blocks : falling_hazard<falling_blocks, firm_platforms> {
  static void describe(kind<falling_blocks>& k);

  void create(world& w) override;
  void room_started(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void end_step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  bool has_spring = false;

 private:
  enum : timer_id { dirt_timer = first_free_timer };

  void probe_column(const world& w, int across);
  std::optional<double> quicksand_at(const world& w, double level) const;
  void land(world& w);
  void crush_hero(world& w) const;

  carried_spring spring_;
  std::optional<double> quicksand_y_;  // the surface in which its fall ends
};

}  // namespace quorbel
