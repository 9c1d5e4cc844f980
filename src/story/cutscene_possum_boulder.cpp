/*
 * Runs a boulder that bounces along a fixed height, turning with its speed, removing children it
 * touches and hammering in signs. Each step applies gravity or asks for a bounce, and touching a
 * sign asks for the same bounce. The recover timer ends the squash and blocks a second bounce
 * meanwhile. A sign ignores touches once its spin flag is set.
 */
#include "story/cutscene_possum_boulder.h"

#include <algorithm>
#include <utility>

#include "engine/kind.h"
#include "engine/world.h"
#include "frame/sounds.h"
#include "stage/puff.h"
#include "story/cutscene_baby.h"

namespace quorbel {
namespace {

enum : timer_id { recover_timer };

constexpr double bounce_line = 490;
constexpr double jump_speed = units(79);
constexpr double gravity = acceleration(1.7);
constexpr double gravity_speed = units(48);
constexpr double turning_per_pixel = 20;
constexpr point squashed{1.2, 0.8};
constexpr int squash_frames = 6;
constexpr int recover_frames = 18;

}  // namespace

void cutscene_sign::describe(kind<cutscene_sign>& k) {
  k.sprite("spr_cutscene_sign"_sprite).sits(anchor::floor).contact(&cutscene_sign::touch);
}

void cutscene_sign::touch(world& w, cutscene_possum_boulder& /*boulder*/) {
  if (std::exchange(spin, true)) return;
  // The puff takes the sign's bottom edge before y changes, so it appears at the old ground line.
  puff_splash(w, {x, bounds().bottom - puff::half_size});
  play_sound(w, "snd_big_thud"_sound);
  y += height() / 2;
}

QUORBEL_OBJECT(cutscene_sign);

void cutscene_possum_boulder::describe(kind<cutscene_possum_boulder>& k) {
  k.sprite("spr_boulder_possum"_sprite);
  k.contact(&cutscene_possum_boulder::flatten).contact(&cutscene_possum_boulder::strike);
}

void cutscene_possum_boulder::step(world& w) {
  if (y > bounce_line) {
    bounce(w);
  } else {
    vspeed = std::min(vspeed + gravity, gravity_speed);
  }
  angle -= hspeed * turning_per_pixel * spin_scale;
}

void cutscene_possum_boulder::bounce(world& w) {
  // While the timer runs, a boulder still below the line gets neither gravity nor a new tween, and
  // so keeps its upward speed.
  if (timers.running(recover_timer)) return;
  vspeed = std::min(vspeed, -jump_speed);
  w.tweens.scale_to(*this, squashed, squash_frames, curve::quad_in_out);
  play_sound(w, "snd_bounce"_sound);
  timers.set(recover_timer, squash_frames);
}

void cutscene_possum_boulder::on_timer(world& w, timer_id /*timer*/) {
  w.tweens.scale_to(*this, {1, 1}, recover_frames, curve::bounce_out);
}

void cutscene_possum_boulder::flatten(world& w, cutscene_baby& child) {
  w.remove(child);
  play_sound(w, "snd_splat"_sound);
}

QUORBEL_OBJECT(cutscene_possum_boulder);

}  // namespace quorbel
