/*
 * Runs the short-lived effects, each of which decides in its own step or timer when to remove
 * itself. Signs rise by a tween and end on a timer; bubbles and flashes check their position or
 * alpha every step. An explosion throws out four orbs when it is created and inherits the orb's
 * step, so all five end in the same burst of smoke.
 */
#include "stage/effects.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr double bubble_start_speed = units(6);
constexpr double bubble_top_speed = units(20);
constexpr double bubble_lift = units(0.1);
constexpr double bubble_margin = 100;

constexpr double flash_fade = 0.04;
constexpr double flash_margin = 5;

constexpr double orb_half_size = 48;
constexpr double orb_flight_frames = 36;
constexpr int smoke_puffs = 6;
constexpr int smoke_spread = 32;

// Both sizes of explosion are placed with the same half size: a source centred on (200, 100) gives
// the corner (120, 20).
point explosion_corner(const instance& source) {
  return source.centre() - point{explosion::half_size, explosion::half_size};
}

}  // namespace

void rising_bubble::describe(kind<rising_bubble>& k) { k.sprite("spr_rising_bubble"_sprite); }

void rising_bubble::create(world& /*w*/) { vspeed = -bubble_start_speed; }

void rising_bubble::step(world& w) {
  hold_last_frame();
  const rect view = globals(w).screen();
  // Checked below the view as well as above, so a bubble that the view has left behind goes too.
  if (y < view.y - bubble_margin || y > view.bottom() + bubble_margin) w.remove(*this);
  if (!at_most(vspeed, -bubble_top_speed)) vspeed -= bubble_lift;
}

void white_flash::step(world& w) {
  // From an alpha of 1 the fade takes about 25 steps.
  alpha -= flash_fade;
  if (at_most(alpha, 0)) w.remove(*this);
}

void white_flash::draw(const world& /*w*/, canvas& c) const {
  const rect& view = c.view();
  c.rectangle({view.x - flash_margin, view.y - flash_margin, view.width + 2 * flash_margin,
               view.height + 2 * flash_margin},
              colours::white, alpha);
}

// Whichever timer fires ends the sign, so a derived sign cannot use a second timer for anything
// else.
void floating_sign::on_timer(world& w, timer_id /*timer*/) { w.remove(*this); }

void snooze_z::describe(kind<snooze_z>& k) { k.sprite("spr_snooze_z"_sprite); }

void snooze_z::create(world& w) {
  w.tweens.move_by(*this, {0, -24}, seconds(2), curve::back_out);
  // Ends the sign before its two-second tween is done, whereas the heart finishes rising at 0.3
  // seconds and then hangs for as long again.
  timers.set(end_timer, seconds(0.9));
}

void floating_heart::describe(kind<floating_heart>& k) { k.sprite("spr_floating_heart"_sprite); }

void floating_heart::create(world& w) {
  w.tweens.move_by(*this, {0, -42}, seconds(0.3), curve::quad_out);
  timers.set(end_timer, seconds(0.6));
}

void explosion_orb::describe(kind<explosion_orb>& k) { k.sprite("spr_explosion_orb"_sprite); }

void explosion_orb::step(world& w) {
  if (!on_last_frame()) return;
  const auto scatter = [&w] {
    // Puffs are placed by their corner, so half a puff is taken off to scatter their centres
    // evenly around the orb's.
    return w.whimsy.between(-smoke_spread, smoke_spread) - puff::half_size;
  };
  for (int i = 0; i < smoke_puffs; ++i) {
    send_puff(w, centre() + point{scatter(), scatter()}, {}, {"spr_puff_smoke"_sprite, depth});
  }
  w.remove(*this);
}

void explosion::describe(kind<explosion>& k) { k.sprite("spr_explosion"_sprite); }

void explosion::create(world& w) {
  // Puts the orbs' centres on the explosion's own: with a height of 160, the inset is 80 - 48 =
  // 32.
  const double inset = height() / 2 - orb_half_size;
  for (const point way : {point{0, -1}, point{0, 1}, point{-1, 0}, point{1, 0}}) {
    const auto& orb = w.create<explosion_orb>(position() + point{inset, inset}, layers::effects);
    // `reach` is set during construction, so the small explosion can share this method and throw
    // its orbs 32 pixels instead of 96.
    w.tweens.move_by(orb, way * reach, orb_flight_frames, curve::back_out);
  }
}

void explosion_small::describe(kind<explosion_small>& k) { k.sprite("spr_explosion_small"_sprite); }

void explode_at(world& w, const instance& source) {
  w.create<explosion>(explosion_corner(source), source.depth);
}

void explode_small_at(world& w, const instance& source) {
  w.create<explosion_small>(explosion_corner(source), source.depth);
}

QUORBEL_OBJECT(rising_bubble);
QUORBEL_OBJECT(white_flash);
QUORBEL_OBJECT(floating_sign);
QUORBEL_OBJECT(snooze_z);
QUORBEL_OBJECT(floating_heart);
QUORBEL_OBJECT(explosion_orb);
QUORBEL_OBJECT(explosion);
QUORBEL_OBJECT(explosion_small);

}  // namespace quorbel
