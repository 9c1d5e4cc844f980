/*
 * Drops broken pieces out of the view: the create() of a kind picks its pull, top speed and any
 * spin, and the shared step() applies them every frame.
 */
#include "mechanics/debris.h"

#include <algorithm>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/units.h"

namespace quorbel {
namespace {

constexpr int least_top_speed = 28;  // units
constexpr int most_top_speed = 48;
constexpr double splinter_pull = acceleration(2);

constexpr double brick_pull = units(1);
constexpr double brick_speed = units(38);
constexpr int most_toss = 40;  // units, up or down
constexpr int most_spin = 100;
constexpr double degrees_per_spin = 0.0174;

}  // namespace

void falling_debris::step(world& w) {
  vspeed = std::min(vspeed + pull_, top_speed_);
  angle += spin_;
  // Only the lower edge counts, so a piece tossed above the view lives on to fall back through it.
  if (y > globals(w).screen().bottom()) w.remove(*this);
}

QUORBEL_OBJECT(falling_debris);

void crate_debris::describe(kind<crate_debris>& k) { k.sprite("spr_crate_debris"_sprite); }

void crate_debris::create(world& w) {
  pull_ = splinter_pull;
  top_speed_ = units(w.whimsy.between(least_top_speed, most_top_speed));
}

QUORBEL_OBJECT(crate_debris);

void brick_wall_brick::describe(kind<brick_wall_brick>& k) {
  k.sprite("spr_brick_wall_brick"_sprite);
}

void brick_wall_brick::create(world& w) {
  pull_ = brick_pull;
  top_speed_ = units(most_top_speed);
  spin_ = w.whimsy.between(-most_spin, most_spin) * degrees_per_spin;
  // Negative is upward: a brick tossed at -40 gains 1 unit a frame, so it stops rising after 40
  // frames and reaches its top speed of 48 after 88.
  vspeed = units(w.whimsy.between(-most_toss, most_toss));
  hspeed = brick_speed;
}

QUORBEL_OBJECT(brick_wall_brick);

}  // namespace quorbel
