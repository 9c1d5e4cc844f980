/*
 * Moves a falling or wind-blown leaf by three timers that are set again each time they go off, and
 * drops new leaves from a generator. Creation picks the speed along the leaf's main axis; the sway
 * timer then eases the speed along the other axis towards a limit, and the gust timer flips that
 * limit's sign at random.
 */
#include "stage/leaf.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/units.h"

namespace quorbel {
namespace {

enum : timer_id { sway_timer, gust_timer, check_timer };

constexpr int sway_period = 6;
constexpr int gust_period = 48;
constexpr int check_period = 12;

}  // namespace

void leaf::describe(kind<leaf>& k) { k.sprite("spr_jungle_leaf"_sprite); }

void leaf::create(world& w) {
  // A leaf already marked as blown stays so in any theme. Otherwise the theme is read once, here,
  // so it has to be in the globals before the leaf is made.
  blown = blown || globals(w).stage_type == theme::meadow;
  if (blown) {
    hspeed = units(w.whimsy.between(-20, -10));
    sprite = "spr_meadow_leaf"_sprite;
  } else {
    vspeed = units(w.whimsy.between(4, 9));
  }
  down = w.whimsy.one_in(2);
  timers.set(sway_timer, sway_period);
  timers.set(gust_timer, gust_period);
  timers.set(check_timer, check_period);
}

void leaf::on_timer(world& w, timer_id timer) {
  const double way = down ? 1 : -1;
  switch (timer) {
    case sway_timer:
      if (blown) {
        // With a sway every 6 frames and a gust every 48, the speed shifts by about 0.8 units
        // before the direction may turn again, well short of the limit of 4.
        vspeed = approach(vspeed, units(4) * way, units(0.1));
      } else {
        hspeed = approach(hspeed, units(2) * way, units(0.05));
      }
      timers.set(sway_timer, sway_period);
      break;
    case gust_timer:
      if (w.whimsy.one_in(3)) down = !down;
      timers.set(gust_timer, gust_period);
      break;
    default:
      // The bottom is the screen's but the left edge is the room's, at zero.
      if (y > globals(w).screen().bottom() || x < 0) w.remove(*this);
      timers.set(check_timer, check_period);
  }
}

QUORBEL_OBJECT(leaf);

// Lets a leaf fall now and then, from a tree or a bush.
struct leaf_generator : object<leaf_generator, decor> {
  enum : timer_id { drop_timer };

  static constexpr double period = seconds(2);
  static constexpr double leaf_unit = 0.4 * 0.174;

  void create(world& /*w*/) override { timers.set(drop_timer, period); }

  void on_timer(world& w, timer_id /*timer*/) override {
    timers.set(drop_timer, period);
    // One chance in three every two seconds comes to a leaf about every six seconds.
    if (!w.whimsy.one_in(3)) return;
    auto& dropped = w.create<leaf>(position(), layers::instances);
    dropped.vspeed = w.whimsy.between(8, 12) * leaf_unit;
    dropped.hspeed = 6 * leaf_unit;
  }
};
QUORBEL_OBJECT(leaf_generator);

}  // namespace quorbel
