/*
 * Plays the father in the story scenes and the ending. Scripts start a reaction through one of the
 * public methods, and timers carry it on from there: a hop, a run, a retreat or the baby pile.
 * Each step then settles him on the ground, applies gravity if it is switched on, and turns him.
 * The sprite doubles as state, since he counts as asleep just while he wears the sleeping one.
 */
#include "story/cutscene_pibbet.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "stage/effects.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr int pile_drop_period = 12;

constexpr int frames_to_hop = 42;
constexpr int frames_to_run = 24;
constexpr int frames_to_back_off = 108;
constexpr int sweat_period = 30;
constexpr int snooze_period = 42;
constexpr int snooze_depth = -4;
constexpr double sign_height = 48;
constexpr double ending_spin = 60;
constexpr sprite_id asleep = "spr_pibbet_sleep"_sprite;

}  // namespace

void cutscene_pibbet::describe(kind<cutscene_pibbet>& k) {
  k.sprite("spr_pibbet_idle_right"_sprite);
}

void cutscene_pibbet::create(world& w) {
  cutscene_actors::create(w);
  mask_turns = false;
  timers.set(pile_drop_timer, pile_drop_period);
  // In the ending he spins and passes through the ground until the pile's first cue clears both
  // settings.
  if (in_ending()) {
    no_collide = true;
    turning_speed = ending_spin;
    sprite = "spr_pibbet_struggle"_sprite;
  } else if (w.room().name == "CutscenePQIntro") {
    timers.set(sweat_timer, sweat_period);
    timers.set(snooze_timer, snooze_period);
  }
}

void cutscene_pibbet::doze_off() { sprite = asleep; }

void cutscene_pibbet::arm_baby_pile(double frames) { timers.set(start_baby_pile_timer, frames); }

void cutscene_pibbet::wake_and_run_off(world& w) {
  start_up(w);
  // start_up has already changed the sprite, so no new ones will appear; this clears those still
  // in the air. He hops after 42 frames and runs 24 later, 66 after waking.
  w.remove_all<snooze_z>();
  timers.set(hop_timer, frames_to_hop);
}

void cutscene_pibbet::startle_and_back_off(world& w) {
  start_up(w).sprite = "spr_exclamation_question"_sprite;
  hop();
  timers.set(back_off_timer, frames_to_back_off);
}

// Gives the sign over his head.
instance& cutscene_pibbet::start_up(world& w) {
  sprite = "spr_pibbet_idle_right"_sprite;
  play_sound(w, "snd_pibbet_voice_o_high"_sound);
  return show_sign(w, {x, bounds().top - sign_height});
}

void cutscene_pibbet::hop() {
  vspeed = units(-20);
  // Gravity starts out off and would otherwise leave him rising for good.
  no_gravity = on_ground = false;
}

void cutscene_pibbet::walk_off(world& w, sprite_id walk, double speed) {
  hide_sign(w);
  sprite = walk;
  hspeed = speed;
}

void cutscene_pibbet::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case hop_timer:
      hop();
      timers.set(run_timer, frames_to_run);
      break;
    case run_timer: walk_off(w, "spr_pibbet_walk_right"_sprite, units(30)); break;
    case back_off_timer: walk_off(w, "spr_pibbet_walk_left"_sprite, units(-20)); break;
    case sweat_timer:
      if (hspeed != 0) sweat(w);
      timers.set(sweat_timer, sweat_period);
      break;
    case snooze_timer:
      if (sprite == asleep) snooze(w);
      timers.set(snooze_timer, snooze_period);
      break;
    // This ticks in every scene from creation on, but drops nobody until the duck cue sets the
    // count. The first child therefore falls up to 12 frames after that cue.
    case pile_drop_timer:
      timers.set(pile_drop_timer, pile_drop_period);
      if (baby_pile_number > 0) drop_next_child(w);
      break;
    case start_baby_pile_timer: start_baby_pile(w); break;
    // The pile's own step timer. The counter moves on as the current step is handed over, and
    // pile_cue sets the timer for the next.
    default: pile_cue(w, pile_cue_++);
  }
}

void cutscene_pibbet::sweat(world& w) const {
  send_puff(w, {x - 4, bounds().top - 4.0}, {-16.0 * sign(hspeed), -16},
            {.sprite = "spr_puff_sweat"_sprite, .shape = curve::quad_in_out});
}

void cutscene_pibbet::snooze(world& w) {
  w.create<snooze_z>({x + width() / 2 - 24, static_cast<double>(bounds().top)}, snooze_depth);
  // Every other one is heard, beginning with the first: a snore each 84 frames.
  snore_ = !snore_;
  if (snore_) play_sound(w, "snd_snore"_sound);
}

void cutscene_pibbet::step(world& w) {
  on_ground = !no_collide && (land_on_tiles(w) || settle_on_wall(w, vspeed));
  if (on_ground) vspeed = 0;
  if (!no_gravity) {
    fall();
    // Comes after fall, so that the sprite follows the speed as gravity has just left it.
    if (!on_ground && w.room().name == "CutsceneCave") tumble(w);
  }
  angle += turning_speed * spin_scale;
}

bool cutscene_pibbet::land_on_tiles(const world& w) {
  constexpr int half_tile = tile_size / 2;
  const box body = bounds();
  // Looks one pixel beyond where this frame's speed takes his feet, so a fast fall meets the
  // ground before passing it. While he rises, the probe lies higher and lets him leave the floor.
  if (!ground_at(w, body.bottom + round_up(vspeed) + 1)) return false;
  if (vspeed > 0) {
    // Puts his feet one pixel above a half-tile line. If tile_size were 48, with y at 100 and feet
    // at 140, this gives 96 + 47 - 40 = 103, and feet at 143.
    y = half_tile * round_down(y / half_tile) + tile_size - 1 - (body.bottom - round_nearest(y));
  }
  return true;
}

void cutscene_pibbet::tumble(const world& w) {
  const bool possum = globals(w).possum_mode;
  if (vspeed > 0) {
    sprite = possum ? "spr_pposs_walk_right"_sprite : "spr_pibbet_fall_right"_sprite;
  } else if (vspeed < 0) {
    sprite = possum ? "spr_pposs_jump_right"_sprite : "spr_pibbet_jump_right"_sprite;
  }
}

QUORBEL_OBJECT(cutscene_pibbet);

}  // namespace quorbel
