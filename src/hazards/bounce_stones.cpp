/*
 * Makes pebbles hop when a boulder lands: feel_landing() picks those in range, bounce_stone() sets
 * the upward speed, and step() brings them back to the height they were created at.
 */
#include "hazards/bounce_stones.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/units.h"

namespace quorbel {
namespace {

constexpr int shapes = 3;
constexpr double gravity = units(1);
constexpr int felt_below = 128;  // pixels under the boulder

// Units.
constexpr double strongest_hop = 32;
constexpr double weakest_hop = 4;
constexpr double hop_lost_per_pixel = 0.1;

}  // namespace

void bounce_stones::describe(kind<bounce_stones>& k) {
  k.sprite("spr_bounce_stone1"_sprite).sits(anchor::floor).depth(layers::back_instances);
  k.setting("look", &bounce_stones::shape, 1, shapes);
}

void bounce_stones::create(world& w) {
  sprite =
      sprite_named("spr_bounce_stone" + std::to_string(shape) + (globals(w).alt_pal ? "_alt" : ""));
  start_y_ = y;
}

void bounce_stones::step(world& /*w*/) {
  if (!hopping_) return;
  // At exactly `start_y_` neither branch applies, so a hop that has not left the ground yet is not
  // ended.
  if (y < start_y_) {
    vspeed += gravity;
  } else if (y > start_y_) {
    vspeed = 0;
    y = start_y_;
    hopping_ = false;
  }
}

void bounce_stones::feel_landing(const world& w, const instance& boulder) {
  const box edges = boulder.bounds();
  // Sideways only the screen limits the reach; distance merely weakens the hop.
  if (on_screen(w, *this) && y > edges.top && y < edges.bottom + felt_below) {
    bounce_stone(std::abs(boulder.x - centre().x));
  }
}

void bounce_stones::bounce_stone(double distance) {
  if (hopping_ || distance <= 0) return;
  hopping_ = true;
  // At 100 pixels the hop is 32 - 10 = 22 units; from 280 pixels on it stays at 4.
  vspeed = -units(std::max(weakest_hop, strongest_hop - distance * hop_lost_per_pixel));
}

QUORBEL_OBJECT(bounce_stones);

}  // namespace quorbel
