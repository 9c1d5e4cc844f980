/*
 * Gives nozzles their settings, their breathing and their ride, and plans the sweep that their
 * fire follows. A derived type that overrides create or on_timer must call the version here, or
 * the breathing never starts or stops after one breath. It must also call plan_sweep before
 * set_sweep, which passes the planned path to a mover.
 */
#include "hazards/nozzles.h"

#include <string>

#include "engine/world.h"
#include "hazards/dust.h"

namespace quorbel {
namespace {

constexpr int count_digits = 2;

// Slightly longer than breath_frames, so that one breath is over before the next sets the same
// scales.
constexpr double breath_interval = 24.6;
constexpr double breath_frames = 24;
constexpr double squashed = 0.9;
constexpr double stretched = 1.1;

constexpr point smoke_rise{0, -32};
constexpr double smoke_frames = 24;

}  // namespace

void nozzles::describe(kind<nozzles>& k) {
  k.sits(anchor::centre);
  facing_setting(k, &nozzles::facing);
  k.setting("length", &nozzles::length, 0, 99);
  k.parsed_setting("path_string", &nozzles::path_string,
                   [](const literal& value) { return path::parse(value.text, count_digits); });
  k.setting("move_speed", &nozzles::move_speed, 0, 10);
  k.setting("delay", &nozzles::delay, 0, 60);
  k.setting("touch_to_start", &nozzles::touch_to_start);
  k.setting("set_path", &nozzles::set_path);
  k.setting("rotator_object", &nozzles::rotator_object);
  spare_flag(k, "ease");
  spare_remote_settings(k);
}

void nozzles::create(world& /*w*/) { timers.set(breath_timer, breath_interval); }

void nozzles::on_timer(world& w, timer_id timer) {
  if (timer != breath_timer) return;
  breathing_in_ = !breathing_in_;
  // The axes go opposite ways: on the first breath xscale runs from 1.1 to 0.9 while yscale runs
  // from 0.9 to 1.1.
  const double from = breathing_in_ ? stretched : squashed;
  const double to = breathing_in_ ? squashed : stretched;
  w.tweens.start(*this, property::xscale, from, to, breath_frames, curve::quad_in_out);
  w.tweens.start(*this, property::yscale, to, from, breath_frames, curve::quad_in_out);
  timers.set(breath_timer, breath_interval);
}

void nozzles::step(world& /*w*/) { ride(*this); }

// Three tiles give "U3|D3" for a nozzle that faces sideways and "L3|R3" for one that faces up or
// down. This replaces any path read from the settings.
void nozzles::plan_sweep(int tiles) {
  const std::string count = std::to_string(tiles);
  path_string = path::parse(
      sideways(facing) ? "U" + count + "|D" + count : "L" + count + "|R" + count, count_digits);
}

void nozzles::set_sweep(path_mover& mover) const {
  mover.path_string = path_string;
  mover.move_speed = move_speed;
  mover.ease = true;
}

QUORBEL_OBJECT(nozzles);

void send_smoke(world& w, point centre, sprite_id look) {
  send_puff(w, puff_corner(centre), smoke_rise, {.sprite = look, .frames = smoke_frames});
}

}  // namespace quorbel
