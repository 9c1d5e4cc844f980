/*
 * Pops a formed bubble against walls and ceilings, and supplies bubbles from a generator. The
 * generator adds a trickle timer, which keeps setting itself again, to the timing it inherits from
 * vent.
 */
#include "mechanics/big_bubble.h"

#include "engine/world.h"
#include "frame/units.h"
#include "mechanics/vent.h"
#include "stage/effects.h"

namespace quorbel {
namespace {

constexpr poppable::looks bubble_looks{"spr_big_bubble_appear"_sprite, "spr_big_bubble"_sprite};

}  // namespace

void big_bubble::describe(kind<big_bubble>& k) { k.sprite(bubble_looks.formed); }

void big_bubble::create(world& w) {
  poppable::create(w);
  start_forming(bubble_looks);
}

void big_bubble::step(world& w) {
  poppable::step(w);
  // A bubble that is still forming is left alone here, so it may appear right against a wall.
  if (formed() && (meets_wall(w) || meets_ceiling(w))) begin_pop();
}

QUORBEL_OBJECT(big_bubble);

// Blows a big bubble now and then and small ones all the time.
struct big_bubble_generator : vent<big_bubble_generator> {
  // Numbered from the first free id, so as not to clash with the timers of vent.
  enum : timer_id { trickle_timer = first_free_timer };

  static constexpr point bubble_corner{-30, 0};
  static constexpr point trickle_corner{-4, 0};
  static constexpr double first_trickle = 12;
  static constexpr double trickle_frames = 30;

  static void describe(kind<big_bubble_generator>& k) {
    k.sprite("spr_big_bubble_generator"_sprite);
    vent_settings(k);
  }

  big_bubble_generator() { frequency = 8; }

  void create(world& w) override {
    vent::create(w);
    timers.set(trickle_timer, first_trickle);
  }

  void spawn(world& w) override {
    w.create<big_bubble>(position() + bubble_corner, depth).vspeed = -rise_speed;
  }

  void on_timer(world& w, timer_id timer) override {
    // The base is given each timer first; only the trickle is dealt with below.
    vent::on_timer(w, timer);
    if (timer != trickle_timer) return;
    w.create<rising_bubble>(position() + trickle_corner, depth).vspeed =
        -units(w.whimsy.between(2, 8));
    // Small bubbles come at frames 12, 42, 72 and so on.
    timers.set(trickle_timer, trickle_frames);
  }
};
QUORBEL_OBJECT(big_bubble_generator);

}  // namespace quorbel
