/*
 * Moves small sea creatures by random strokes that drag wears down. The base type sets speeds in
 * its timers and corrects them in step(); the derived types choose a sprite from the resulting
 * speed and then pass control to the base step(). A stroke also calls on_stroke(), which lets a
 * fish animate it.
 */
#include <cmath>

#include "engine/kind.h"
#include "engine/world.h"
#include "frame/units.h"
#include "stage/critter.h"
#include "stage/habitat.h"
#include "stage/hero_body.h"

namespace quorbel {

// Drifts this way and that, darts away from the hero, and bounces off the ground.
struct swimmer : object<swimmer, critter> {
  enum : timer_id { drift_timer, wary_timer };

  static constexpr double drift_speed = units(8);
  static constexpr double idle_speed = units(5);
  static constexpr double dart_speed = units(30);
  static constexpr double drag = units(0.1);
  static constexpr int wary_period = 12;

  static void describe(kind<swimmer>& k) { k.sits(anchor::centre); }

  void create(world& /*w*/) override {
    mask_turns = false;
    timers.set(drift_timer, seconds(1));
    timers.set(wary_timer, wary_period);
  }

  void on_timer(world& w, timer_id timer) override {
    if (timer == drift_timer) {
      // The next try comes after 0.1 to 1 second, and the timer is set before the early return, or
      // one skipped stroke would end the drifting.
      timers.set(drift_timer, seconds(w.whimsy.between(10, 100) / 100.0));
      if (std::abs(hspeed) >= idle_speed || std::abs(vspeed) >= idle_speed) return;
      set_motion(drift_speed, w.whimsy.between(0, 360));
      on_stroke();
    } else {
      timers.set(wary_timer, wary_period);
      const hero_body* hero = hero_within(w);
      // The direction runs from the hero to the swimmer, so it points away from him. A dart does
      // not call on_stroke(), and it is renewed every 12 frames while he is near.
      if (hero != nullptr) set_motion(dart_speed, direction_of(position() - hero->position()));
    }
  }

  void step(world& w) override {
    // Each axis loses the same amount, so on a slanting course the smaller speed reaches 0 first
    // and the path bends towards the other axis.
    hspeed = approach(hspeed, 0, drag);
    vspeed = approach(vspeed, 0, drag);
    const box edges = bounds();
    const double row = (vspeed > 0 ? edges.bottom : edges.top) + round_up(vspeed) + 1;
    // The two leading corners are tested a step ahead. Only the speed turns round; the position is
    // left alone.
    if (w.solid_at(edges.left, row) || w.solid_at(edges.right, row)) vspeed = -vspeed;
    const double column = (hspeed > 0 ? edges.right : edges.left) + hspeed;
    if (w.solid_at(column, edges.top) || w.solid_at(column, edges.bottom)) hspeed = -hspeed;
  }

  virtual void on_stroke() {}
};
QUORBEL_OBJECT(swimmer);

// Points where it is going, and flicks its tail once for each stroke.
struct fish : object<fish, swimmer> {
  static void describe(kind<fish>& k) { k.sprite("spr_fish_right"_sprite); }

  void create(world& w) override {
    on_title = habitat_of(w).title_fish;
    swimmer::create(w);
  }

  void step(world& w) override {
    if (hspeed != 0) {
      leftward = hspeed < 0;
      // The left sprite already faces left, so half a turn is taken off: a direction of 200 gives
      // an angle of 20. At hspeed 0 the last side and angle stay.
      angle = direction() - (leftward ? 180 : 0);
    }
    sprite = on_title ? (leftward ? "spr_title_fish_left"_sprite : "spr_title_fish_right"_sprite)
                      : (leftward ? "spr_fish_left"_sprite : "spr_fish_right"_sprite);
    hold_last_frame();
    swimmer::step(w);
  }

  void on_stroke() override { play(sprite); }

  bool leftward = false;
  bool on_title = false;
};
QUORBEL_OBJECT(fish);

struct ending_angler : object<ending_angler, swimmer> {
  static void describe(kind<ending_angler>& k) { k.sprite("spr_angler_right"_sprite); }

  void step(world& w) override {
    if (hspeed != 0) sprite = hspeed < 0 ? "spr_angler_left"_sprite : "spr_angler_right"_sprite;
    swimmer::step(w);
  }
};
QUORBEL_OBJECT(ending_angler);

struct ending_jelly2 : object<ending_jelly2, swimmer> {
  static void describe(kind<ending_jelly2>& k) { k.sprite("spr_jelly"_sprite); }
};
QUORBEL_OBJECT(ending_jelly2);

}  // namespace quorbel
