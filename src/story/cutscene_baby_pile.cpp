// The children in the ending, where they spin, drift down and pile up instead of hopping.

#include "frame/globals.h"
#include "frame/sounds.h"
#include "stage/feedback.h"
#include "story/cutscene_baby.h"

namespace quorbel {
namespace {

constexpr int fastest_spin = 40;
constexpr double delayed_shift = 16;
constexpr double landing_shake = 0.8;

// It sinks a little into the ground, and the shallow one less.
constexpr int sinking = 20;
constexpr int shallow_sinking = 10;
constexpr int shallow_child = 13;
constexpr int wall_probe_above_feet = 48;

}  // namespace

void cutscene_baby::start_drifting(world& w) {
  if (delay_bounce) x -= delayed_shift;
  turning_speed = w.whimsy.between(-fastest_spin, fastest_spin);
}

void cutscene_baby::drift(world& w) {
  if (on_ground) return;
  const box body = bounds();
  const int level = body.bottom - (colour == shallow_child ? shallow_sinking : sinking);
  if (ground_at(w, level) || settle_on_wall(w, body.bottom - wall_probe_above_feet - y)) {
    land_on_baby_pile(w);
  }
}

void cutscene_baby::touch_sibling(world& w, cutscene_baby& other) {
  if (other.vspeed == 0) land_on_baby_pile(w);
}

void cutscene_baby::land_on_baby_pile(world& w) {
  if (!in_ending() || on_ground) return;
  on_ground = true;
  vspeed = turning_speed = 0;
  shake_camera(w, landing_shake);
  play_sound(w, "snd_thud"_sound);
}

void cutscene_baby::swap_to_exit_baby(world& w) {
  const game_globals& g = globals(w);
  if (!g.possum_mode) show(centre().x < g.screen().centre().x ? "_left" : "_right");
  w.create("ending_exit_baby", position(), depth).sprite = sprite;
  w.remove(*this);
}

}  // namespace quorbel
