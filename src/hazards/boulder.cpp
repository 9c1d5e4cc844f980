/*
 * Moves a boulder by looking ahead: gravity is added, the fall is tested against ground, ceiling,
 * walls and platforms, then the roll against what stands in its way, and a speed that meets
 * something is zeroed. A landing is the step in which `on_ground` turns from false to true; it
 * sets the roll from the rolling orders, stirs the bounce stones and may thud. Timers shed debris
 * and brake the roll. A boulder at rest clears away others resting in the same place.
 */
#include "hazards/boulder.h"

#include <algorithm>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "hazards/bounce_stones.h"
#include "hazards/dust.h"
#include "mechanics/flipper.h"
#include "mechanics/spring.h"
#include "stage/feedback.h"
#include "stage/hero_body.h"

#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr sprite_id snow_look = "spr_boulder_snow"_sprite;
constexpr sprite_id possum_look = "spr_boulder_possum"_sprite;
constexpr point possum_debris_offset{-20, -22};

constexpr double gravity = acceleration(2);
// Gravity adds about 0.58 to the speed in each frame, so a fall from rest reaches this cap, about
// 8.4 pixels a frame, in the 15th.
constexpr double fastest_fall = units(48);
constexpr int middle_inset = 48;
// A full turn takes 360 / 1.148, or about 314 pixels of travel.
constexpr double degrees_per_pixel = 1.148;

constexpr double shed_interval = 12;
constexpr double brake_interval = 12;
constexpr double slowest_roll = 1;
constexpr double frames_between_thuds = 18;
constexpr double thud_shake = 1;
constexpr double same_place = 8;  // pixels

}  // namespace

void boulder::describe(kind<boulder>& k) {
  k.sprite("spr_boulder"_sprite).sits(anchor::floor);
  k.contact(&boulder::touch_spring).contact(&boulder::touch_flipper);
}

void boulder::create(world& w) {
  mask_turns = false;
  // This timer runs whatever the orders say; brake() decides each time whether there is anything
  // to slow.
  timers.set(brake_timer, brake_interval);
  if (today_has(w, quirk::possum_boulders)) {
    sprite = possum_look;
    timers.set(shed_timer, shed_interval);
  } else if (globals(w).stage_type == theme::snow) {
    sprite = snow_look;
  }
}

void boulder::on_timer(world& w, timer_id timer) {
  if (timer == shed_timer) {
    w.create("boulder_possums", position() + point{width(), height()} * 0.5 + possum_debris_offset,
             depth - 1);
    timers.set(shed_timer, shed_interval);
  } else if (timer == brake_timer) {
    brake();
    timers.set(brake_timer, brake_interval);
  }
}

void boulder::step(world& w) {
  vspeed = std::min(vspeed + gravity, fastest_fall);
  // Each check reads the vspeed that the ones before it left. `|=` does not short-circuit, so the
  // later checks still run after a landing is found.
  bool landed = settle_on_ground(w);
  stop_at_ceiling(w);
  landed |= settle_against<walls>(w);
  landed |= settle_against<platforms>(w);
  stop_at_walls(w);
  // Without sideways speed the fall itself turns the stone; at rest both speeds are 0 and the
  // angle stays.
  angle -= (hspeed != 0 ? hspeed : vspeed) * degrees_per_pixel;
  if (landed && !on_ground) land(w);
  on_ground = landed;
  if (at_rest()) replace_twin(w);
  seen_ = on_screen(w, *this);
  if (lost_outside_room(w, *this, /*falls=*/true)) w.remove(*this);
}

void boulder::touch_spring(world& w, spring& launcher) { launcher.throw_up(w, *this); }

void boulder::touch_flipper(world& w, flippers& launcher) { launcher.fling(w, *this); }

bool boulder::ground_under(const world& w, double reach) const {
  const box edges = bounds();
  const double level = edges.bottom + reach;
  // With `middle_bottom` both probes move 48 pixels inward, so a ledge that reaches less far than
  // that under either side does not hold the boulder up.
  return w.solid_at(edges.left + (middle_bottom ? middle_inset : 0), level) ||
         w.solid_at(edges.right - (middle_bottom ? middle_inset : 1), level);
}

// It settles no further than it would have fallen: on its way up it may only be brushing a ledge.
bool boulder::settle_on_ground(const world& w) {
  // A resting boulder has just gained 0.58 from gravity, which rounds up to a reach of 1, so the
  // ground directly below is found again.
  const int fall = round_up(vspeed);
  if (!ground_under(w, fall)) return false;
  const auto down = [&] { return ground_under(w, 1); };
  // While the boulder rises `fall` is zero or less, and the limit of 0 keeps it from being drawn
  // down to the ledge.
  if (!step_pixels(*this, 0, 1, down, std::max(fall, 0))) return false;
  vspeed = 0;
  return true;
}

// From above or from below: either counts as a landing.
template <class Family>
bool boulder::settle_against(world& w) {
  const Family* obstacle = w.first_overlap<Family>(*this, 0, vspeed);
  if (obstacle == nullptr) return false;
  const int way = sign(vspeed);
  step_pixels(*this, 0, way, [&] { return overlaps(*obstacle, 0, way); });
  vspeed = 0;
  return true;
}

void boulder::stop_at_ceiling(const world& w) {
  const box edges = bounds();
  const double level = edges.top + round_up(vspeed);
  if (w.solid_at(edges.left, level) || w.solid_at(edges.right - 1, level)) vspeed = 0;
}

// Only ground as high as its centre stops it.
void boulder::stop_at_walls(const world& w) {
  if (w.solid_at((hspeed > 0 ? bounds().right : bounds().left) + hspeed, y)) hspeed = 0;
  for (const walls& wall : w.all<walls>()) {
    if (wall.passable() || !overlaps(wall, hspeed, 0)) continue;
    const int way = sign(hspeed);
    step_pixels(*this, way, 0, [&] { return w.overlaps<walls>(*this, way, 0); });
    hspeed = 0;
    return;
  }
}

void boulder::land(world& w) {
  // With neither order set, the boulder keeps the sideways speed it had. The default 20 units make
  // about 3.5 pixels a frame.
  if (ground_go_left) {
    hspeed = -units(ground_speed);
  } else if (ground_go_right) {
    hspeed = units(ground_speed);
  }
  // In a cutscene there is no hero to feel it.
  if (seen_ && w.exists<hero_body>()) rumble_from(w, *this, sided_rumble::big_thud);
  for (bounce_stones& stone : w.all<bounce_stones>()) stone.feel_landing(w, *this);
  // A landing within 18 frames of the last thud still sets the roll and stirs the stones, but
  // stays silent.
  if (seen_ && !timers.running(quiet_timer)) thud(w);
}

void boulder::thud(world& w) {
  timers.set(quiet_timer, frames_between_thuds);
  shake_camera(w, thud_shake);
  play_sound(w, "snd_big_thud"_sound);
  raise_dust(w, *this, bounds().bottom);
}

void boulder::brake() {
  if (slow_speed <= 0 || hspeed <= 0 || ground_speed <= 0) return;
  // Both speeds stop at 1, so braking alone never halts the roll. The order is lowered too, or the
  // next landing would bring back the full speed.
  hspeed = std::max(hspeed - slow_speed, slowest_roll);
  ground_speed = std::max(ground_speed - slow_speed, slowest_roll);
}

// Boulders that end at one wall or berth would pile up unseen for ever, each hidden by the next.
void boulder::replace_twin(world& w) const {
  for (boulder& older : w.all<boulder>()) {
    // The search ends at this boulder, so only those before it in the list can go: of two twins
    // the later stays, and they cannot remove each other.
    if (&older == this) return;
    if (older.at_rest() && length_of(older.position() - position()) < same_place) w.remove(older);
  }
}

void boulder::draw(const world& /*w*/, canvas& c) const {
  draw_self(c);
  if (sprite == possum_look) return;
  // Shade and highlight are drawn without own_look(), so the rolling angle does not turn them.
  if (sprite == snow_look) return c.sprite("spr_boulder_snow_shade"_sprite, 0, position());
  c.sprite("spr_boulder_highlight"_sprite, 0, position());
  c.sprite("spr_boulder_dents"_sprite, 0, position(), own_look());
}

QUORBEL_OBJECT(boulder);

}  // namespace quorbel
