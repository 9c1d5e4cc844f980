#include "mechanics/brick_wall.h"

#include <algorithm>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr double puff_reach = 32;
constexpr double half_brick = 16;

}  // namespace

// Flies off to the right, spinning, until it has fallen out of the view.
struct brick_wall_brick : object<brick_wall_brick> {
  static constexpr double flying_speed = units(38);
  static constexpr int most_toss = 40;  // units, up or down
  static constexpr int most_spin = 100;
  static constexpr double degrees_per_spin = 0.0174;
  static constexpr double pull = units(1);
  static constexpr double top_speed = units(48);

  static void describe(kind<brick_wall_brick>& k) { k.sprite("spr_brick_wall_brick"_sprite); }

  void create(world& w) override {
    spin = w.whimsy.between(-most_spin, most_spin) * degrees_per_spin;
    vspeed = units(w.whimsy.between(-most_toss, most_toss));
    hspeed = flying_speed;
  }

  void step(world& w) override {
    vspeed = std::min(vspeed + pull, top_speed);
    angle += spin;
    if (y > globals(w).screen().bottom()) w.remove(*this);
  }

  double spin = 0;
};
QUORBEL_OBJECT(brick_wall_brick);

void brick_wall::describe(kind<brick_wall>& k) { k.sprite("spr_brick_wall"_sprite); }

void brick_wall::burst_brick_wall(world& w) {
  puff_burst(w, centre(), puff_reach, {});
  w.create<brick_wall_brick>(position(), depth);
  for (const double across : {0.0, half_brick}) {
    auto& half = w.create<brick_wall_brick>({x + across, y + half_brick}, depth);
    half.sprite = "spr_brick_wall_brick_b"_sprite;
  }
  w.remove(*this);
}

QUORBEL_OBJECT(brick_wall);

void brick_wall_mask::describe(kind<brick_wall_mask>& k) { k.area(tile_size, tile_size); }
QUORBEL_OBJECT(brick_wall_mask);

}  // namespace quorbel
