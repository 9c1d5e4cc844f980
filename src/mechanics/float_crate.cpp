#include "mechanics/float_crate.h"

#include "engine/kind.h"
#include "mechanics/crate_surroundings.h"
#include "stage/hero_body.h"
#include "stage/hovering.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr double bob_distance = 4;
constexpr double freeboard = 14;
constexpr double feeling_height = 6;

}  // namespace

// Its y is the crate's bob.
struct float_crate_offset : hovering<float_crate_offset> {
  float_crate_offset() { hover_distance = bob_distance; }
};
QUORBEL_OBJECT(float_crate_offset);

void float_crate::describe(kind<float_crate>& k) { k.sprite("spr_float_crate"_sprite); }

void float_crate::create(world& w) {
  start_y_ = y;
  follows_water_ = today_has(w, quirk::crates_float_on_boss_water);
  offset_ = w.create<float_crate_offset>({}, depth);
}

void float_crate::step(world& w) {
  const double target = resting_y(w) + w.get(offset_)->y;
  if (water_moving) {
    y = target;
  } else if (!w.overlaps<hero_body>(*this, 0, -feeling_height)) {
    if (y > target) --y;
    if (y < target) ++y;
  }
}

void float_crate::on_removed(world& w) { w.remove(offset_); }

double float_crate::resting_y(const world& w) const {
  const auto* water = follows_water_ ? w.first<arena_water>() : nullptr;
  return water != nullptr ? water->y - freeboard : start_y_;
}

QUORBEL_OBJECT(float_crate);

}  // namespace quorbel
