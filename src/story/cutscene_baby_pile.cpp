// The children in the ending, where they spin, drift down and pile up instead of hopping.

#include <algorithm>
#include <array>

#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "stage/feedback.h"
#include "story/cutscene_baby.h"
#include "story/cutscene_pibbet.h"
#include "story/ending_actors.h"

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

// Narrower than the rows are spaced, so that neighbours in a row fall past each other.
constexpr int body_left = 8;
constexpr int body_right = 23;

// The father's part. Its steps come at these frames from the start, each a timer of its own.
enum pile_step : int { drop_down, look_up, duck, swap, walk_off, pile_steps };
constexpr std::array<double, pile_steps> pile_step_at{18, 150, 234, 954, 996};

constexpr double pile_rise = 64;
constexpr double pile_rise_frames = 18;
constexpr double child_gap = 28;  // across a row
constexpr double drop_above_view = 64;
constexpr double drop_speed = units(30);
constexpr int smallest_row = 2;
constexpr double walk_off_speed = units(-70);

}  // namespace

void cutscene_baby::start_drifting(world& w) {
  if (delay_bounce) x -= delayed_shift;
  turning_speed = w.whimsy.between(-fastest_spin, fastest_spin);
}

void cutscene_baby::drift(world& w) {
  if (on_ground) return;
  mask = {body_left, 0, body_right, static_cast<int>(height()) - 1};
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

void cutscene_pibbet::start_baby_pile(world& w) {
  pile_cap = 12;
  baby_list.clear();
  for (const cutscene_baby& child : w.all<cutscene_baby>()) baby_list.emplace_back(child);
  sprite = "spr_pibbet_emerge"_sprite;
  w.tweens.move_by(*this, {0, -pile_rise}, pile_rise_frames, curve::back_out);
  play_sound(w, "snd_pop"_sound);
  pile_cue_ = drop_down;
  timers.set(pile_step_timer, pile_step_at[drop_down]);
}

void cutscene_pibbet::pile_cue(world& w, int cue) {
  if (cue + 1 < pile_steps) timers.set(pile_step_timer, pile_step_at[cue + 1] - pile_step_at[cue]);
  switch (cue) {
    case drop_down:
      // He comes down level, and stands still to watch.
      no_gravity = no_collide = false;
      turning_speed = angle = 0;
      sprite = "spr_pibbet_idle_left"_sprite;
      depth = layers::instances;
      break;
    case look_up:
      sprite = "spr_pibbet_look_up"_sprite;
      show_sign(w, {x, bounds().top - 48.0}).sprite = "spr_exclamation_question"_sprite;
      play_sound(w, "snd_pibbet_voice_o_high"_sound);
      break;
    case duck:
      hide_sign(w);
      sprite = "spr_pibbet_duck"_sprite;
      baby_pile_number = static_cast<int>(baby_list.size());
      break;
    case swap:
      // Whoever is still to drop is gone with the rest: the drops end here.
      baby_pile_number = 0;
      for (cutscene_baby& child : w.all<cutscene_baby>()) child.swap_to_exit_baby(w);
      break;
    default:
      sprite = "spr_pibbet_walk_left"_sprite;
      hspeed = walk_off_speed;
      for (ending_grumblebun& burger : w.all<ending_grumblebun>()) burger.release(w);
  }
}

// Rows of 13, 11, 9, 7 and 5, then of 3, centred on him, filled from either end in turn.
void cutscene_pibbet::drop_next_child(world& w) {
  const double half_row = pile_cap * child_gap / 2;
  const double along = pile_count * child_gap;
  if (cutscene_baby* child = w.get(baby_list.at(bp_count))) {
    child->place({pile_left ? x + half_row - along : x - half_row + along,
                  globals(w).cameray - drop_above_view});
    child->vspeed = drop_speed;
    child->depth = layers::instances2;
  }
  if (pile_count < pile_cap) {
    ++pile_count;
  } else {
    pile_cap = std::max(smallest_row, pile_cap - 2);
    pile_count = 0;
    pile_left = !pile_left;
  }
  --baby_pile_number;
  ++bp_count;
}

}  // namespace quorbel
