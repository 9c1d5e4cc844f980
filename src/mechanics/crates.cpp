/*
 * Adds to crate_body what the room's settings and surroundings do to a crate. Each step it either
 * sinks in quicksand or moves as usual, and the corrections for floating and for crates that
 * cannot be pushed come after that. Contacts start the sinking, end a ride or set off a big
 * spring, and springs on top are brought along in end_step(), once the crate has its place.
 */
#include "mechanics/crates.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "mechanics/fake_crates.h"
#include "stage/puff.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr double sink_distance = 72;
constexpr double sink_frames = 480;
constexpr double swallowed_depth = 8;
constexpr double dirt_period = 18;
constexpr double dirt_reach = 32;
constexpr int floater_headroom = 2;
constexpr double splash_reach = 16;

}  // namespace

void crates::describe(kind<crates>& k) {
  k.sits(anchor::floor);
  k.setting("has_spring", &crates::has_spring);
  k.setting("floater", &crates::floater);
  k.setting("no_push", &crates::no_push);
  k.setting("non_stick", &crates::non_stick);
  k.setting("ignore_quicksand", &crates::ignore_quicksand);
  k.setting("can_make_noise", &crates::can_make_noise);
  k.setting("stay_above_start_y", &crates::stay_above_start_y);
  k.setting("boss14_barrel", &crates::boss14_barrel);
  k.setting("not_in_vantle_mode", &crates::not_in_vantle_mode);
  k.contact(&crates::touch_quicksand);
  k.contact(&crates::touch_stop);
}

void crates::create(world& w) {
  // Records start_, which step() needs to hold a no_push crate in its column.
  crate_body::create(w);
  lands_loosely_ = !fake() && today_has(w, quirk::loose_crate_landings);
  if (has_spring) mount_springs(w);
  timers.set(dirt_timer, dirt_period);
  if (not_in_vantle_mode && globals(w).possum_mode) w.remove(*this);
}

void crates::on_timer(world& w, timer_id /*timer*/) {
  // Set again even when not sinking, so the first dirt comes within 18 frames of touching the
  // sand.
  timers.set(dirt_timer, dirt_period);
  if (sinking_) throw_up_dirt(w);
}

void crates::step(world& w) {
  // A sinking crate skips move(), whose gravity and landings would work against the tween on y.
  if (sinking_) {
    sink(w);
  } else {
    move(w);
  }
  if (boss14_barrel) sprite = "spr_boss14_barrel"_sprite;
  if (floater && !weightless_) float_on_water(w);
  // Undoes sideways movement of every kind, a platform's ride included.
  if (no_push && !fake()) x = start_.x;
}

void crates::end_step(world& w) { spring_.follow(w, *this); }

void crates::mount_springs(world& w) {
  spring& mounted = spring_.mount(w, *this);
  if (!floater) mounted.crate = *this;
}

void crates::bounce_off(world& w, big_spring& launcher) {
  if (launcher.can_hit_big_boy) launcher.throw_up(w, *this, audible::anywhere);
}

void crates::touch_quicksand(world& w, quicksands& sand) {
  if (sinking_ || ignore_quicksand || fake()) return;
  sinking_ = true;
  quicksand_y_ = sand.y;
  vspeed = 0;
  // A crate 32 high on sand at y 300 starts from 268 and heads for 340 over 480 frames. sink()
  // removes it on the way, once its top passes 308.
  w.tweens.start(*this, property::y, y, y + sink_distance, sink_frames, curve::quad_in_out);
}

void crates::touch_stop(world& /*w*/, crate_stop& /*stop*/) {
  if (!fake()) stop_riding_for_good();
}

void crates::sink(world& w) {
  hspeed = 0;
  // move() is not there to keep this up while it sinks.
  on_ground = true;
  if (y > quicksand_y_ + swallowed_depth) w.remove(*this);
}

void crates::throw_up_dirt(world& w) const {
  const box edges = bounds();
  // Raised by half a puff, to centre the dirt on the surface.
  const double level = quicksand_y_ - puff::half_size;
  const puff_style dirt{"spr_puff_dirt"_sprite};
  send_puff(w, {edges.left + 0.0, level}, {-dirt_reach, -dirt_reach}, dirt);
  send_puff(w, {edges.left + width() / 2 - puff::half_size, level}, {0, -dirt_reach}, dirt);
  send_puff(w, {edges.right - puff::half_size, level}, {dirt_reach, -dirt_reach}, dirt);
}

// Half under the surface, until it meets a ceiling and hangs there for good.
void crates::float_on_water(const world& w) {
  const auto* water = w.first<rising_liquids>();
  if (water == nullptr) return;
  // For water at y 200 and a crate 32 high, afloat is 184. Looking ahead by vspeed stops a falling
  // crate before it goes under that.
  if (const double afloat = water->y - height() / 2; y + vspeed > afloat) {
    y = afloat;
    vspeed = 0;
  }
  const box edges = bounds();
  const int above = edges.top - floater_headroom;
  if (w.room().ground.solid_in({edges.left, above, edges.right, above})) {
    vspeed = 0;
    // From now on fall() holds vspeed at 0 and step() no longer calls this, so the water can rise
    // past the crate.
    weightless_ = true;
  }
}

QUORBEL_OBJECT(crates);

void crate::describe(kind<crate>& k) { k.sprite("spr_crate"_sprite); }
QUORBEL_OBJECT(crate);

void big_crate::describe(kind<big_crate>& k) {
  k.sprite("spr_big_crate"_sprite).contact(&big_crate::touch_liquid).contact(&big_crate::turn_fake);
}

void big_crate::touch_liquid(world& w, still_liquids& /*liquid*/) {
  // Contact can last many frames, but a crate splashes once in its life.
  if (splashed_) return;
  splashed_ = true;
  play_sound(w, "snd_splash"_sound);
  puff_splash(w, {centre().x - puff::half_size, bounds().bottom - puff::half_size}, splash_reach);
}

// Each big spring does this to one crate only.
void big_crate::turn_fake(world& w, big_spring& launcher) {
  // The second test keeps a crate that touches two springs in one frame from leaving two fakes.
  if (launcher.fake_crate_create || removed()) return;
  launcher.fake_crate_create = true;
  w.create<big_fake_crate>(position(), depth);
  w.remove(*this);
}

QUORBEL_OBJECT(big_crate);

void huge_crate::describe(kind<huge_crate>& k) {
  // The handler is inherited, but of the crates here only this one registers it, so only huge
  // crates are thrown up by it.
  k.sprite("spr_huge_crate"_sprite).contact(&huge_crate::bounce_off);
}

void huge_crate::mount_springs(world& w) { spring_.mount_big(w, *this); }

QUORBEL_OBJECT(huge_crate);

}  // namespace quorbel
