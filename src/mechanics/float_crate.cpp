/*
 * Keeps a crate bobbing about a resting height, which is either its starting place or a little
 * above the arena's water.
 */
#include "mechanics/float_crate.h"

#include "engine/world.h"
#include "mechanics/crate_surroundings.h"
#include "stage/hero_body.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr double freeboard = 14;
constexpr double feeling_height = 6;

}  // namespace

void float_crate::describe(kind<float_crate>& k) {
  k.sprite("spr_float_crate"_sprite);
  spare_flag(k, "has_spring");
}

void float_crate::create(world& w) {
  start_y_ = y;
  follows_water_ = today_has(w, quirk::crates_float_on_boss_water);
}

void float_crate::step(world& w) {
  const double target = resting_y(w) + bob_.advance();
  if (water_moving) {
    y = target;
  } else if (!w.overlaps<hero_body>(*this, 0, -feeling_height)) {
    // Moves a pixel a frame at most. From 100.4 with a target of 100 this line gives 99.4 and the
    // next 100.4 again, so a crate less than a pixel below its target stays put.
    if (y > target) --y;
    if (y < target) ++y;
  }
}

double float_crate::resting_y(const world& w) const {
  const auto* water = follows_water_ ? w.first<arena_water>() : nullptr;
  return water != nullptr ? water->y - freeboard : start_y_;
}

QUORBEL_OBJECT(float_crate);

}  // namespace quorbel
