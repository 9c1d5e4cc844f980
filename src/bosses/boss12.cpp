/*
 * Drives a hovering boss through two phases, told apart by `angry()`. In the first he follows the
 * hero, and a chain of timers stops him, drops a bomb, plays his reactions and lets him go; in the
 * second he sweeps between the bounds while other timers repeat bombs and steam. `fight` sets his
 * speed on each tick, and `stopped` and `hurt` hold that steering back. A cactus's touch costs him
 * health, after which `recover` picks the phase to go on with, or `crack_up` leaves `boss12_dead`
 * to release the key and sink the cacti.
 */
#include "bosses/boss12.h"

#include <array>

#include "bosses/boss12_arena.h"
#include "bosses/boss_markers.h"
#include "frame/achievements.h"
#include "frame/build_settings.h"
#include "frame/sounds.h"
#include "mechanics/lock_key.h"
#include "stage/feedback.h"
#include "stage/hero_body.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr boss_values own_values{
    .number = 12,
    .health = 4,
    .hard_health = 4,
    .walk_speed = 12,
    .talk =
        "Excuse me. Has a little one come this way? Round, sticky, about so high, carrying my "
        "car keys?|HALT! Wing Commander Yolk, hard-boiled, three thousand years in the timer. "
        "Nobody crosses my sands!|Three thousand years? Shouldn't somebody have taken you out "
        "by now?|The timer has not run out! When the last grain falls, I shall be the hardest "
        "egg that ever was.|I've been up since four with a teething baby. I think I might be "
        "harder than you.|Impossible! I laugh at spoons! I scoff at egg cups! I have never, "
        "EVER cracked!|There's a first time for everything. Usually at about half past five in "
        "the morning.|Then chocks away! ...Although, between you and me, I am still a little "
        "bit runny in the middle.",
    .talks_to_possum = false,
};

constexpr sprite_id hovering_look = "spr_boss12"_sprite;
constexpr sprite_id dropping_look = "spr_boss12_drop_bomb"_sprite;
constexpr sprite_id surprised_look = "spr_boss12_surprised"_sprite;
constexpr sprite_id laughing_look = "spr_boss12_laugh"_sprite;
constexpr sprite_id angry_look = "spr_boss12_angry"_sprite;

constexpr std::array shell_looks{"spr_boss12_gibs1"_sprite, "spr_boss12_gibs2"_sprite,
                                 "spr_boss12_gibs3"_sprite, "spr_boss12_gibs4"_sprite};

constexpr int smoke_puffs = 4;
constexpr double smoke_spread = 16;  // left of his middle
constexpr double smoke_from = 32;    // below his top
constexpr int least_smoke_rise = 16;
constexpr int most_smoke_rise = 32;

}  // namespace

void boss12::describe(kind<boss12>& k) {
  k.sprite(hovering_look).sits(anchor::corner);
  k.contact(&boss12::touch_cactus);
}

const boss_values& boss12::values() const { return own_values; }

// The markers may be placed after him.
void boss12::room_started(world& w) {
  const auto* bound_left = w.first<boss_boundary_left>();
  const auto* bound_right = w.first<boss_boundary_right>();
  boundary_left = bound_left != nullptr ? bound_left->x : 0;
  // Both bounds are compared with his left edge, so the fallback takes off his width to keep his
  // right edge at the room's side.
  boundary_right = bound_right != nullptr ? bound_right->x : w.room().width - width();
}

void boss12::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case bomb_run_timer: start_bomb_run(); break;
    case drop_timer:
      drop_bomb(w);
      // The bomb falls even if he was hit during the wind-up, but the hurt look must not be
      // replaced.
      if (!hurt) play(surprised_look);
      timers.set(laugh_timer, laugh_frames);
      // Both timers count from the drop. He laughs at 36, hovers again at 84 and moves off at 120.
      // With 48 frames of wind-up before the drop and 270 after the release, an undisturbed run
      // comes round every 438 frames.
      timers.set(resume_timer, resume_frames);
      break;
    case laugh_timer:
      // A hit can land between the drop and this timer. Without the test a leftover laugh would
      // cover the hurt or angry look.
      if (hurt || angry()) break;
      play(laughing_look);
      play_sound(w, "snd_chuckle"_sound);
      timers.set(settle_timer, settle_frames);
      break;
    case settle_timer:
      if (!hurt && !angry()) play(hovering_look);
      break;
    case resume_timer:
      // Cleared before the test below, so that a hit during the run cannot leave him held. After a
      // hit, `recover` decides what comes next.
      stopped = false;
      if (hurt || angry()) break;
      play(hovering_look);
      timers.set(bomb_run_timer, next_run_frames);
      break;
    case angry_bomb_timer:
      drop_bomb(w);
      timers.set(angry_bomb_timer, drop_frames);
      break;
    // The first timer fires once, 6 frames after he loses his temper; the second then keeps itself
    // going every 18.
    case smoke_start_timer:
    case smoke_timer:
      smoke(w);
      timers.set(smoke_timer, smoke_frames);
      break;
    default: boss::on_timer(w, timer);
  }
}

void boss12::begin_fight(world& /*w*/) { timers.set(bomb_run_timer, first_run_frames); }

// A run that falls due once he is down to his last health never starts: by then he bombs as he
// sweeps.
void boss12::start_bomb_run() {
  if (angry() || dead) return;
  stopped = true;
  hspeed = 0;
  // He shows this look for the 48 frames until the bomb, which is the hero's warning.
  play(dropping_look);
  timers.set(drop_timer, drop_frames);
}

void boss12::drop_bomb(world& w) {
  w.create<boss12_bomb>(position() + bomb_at, depth + 1);
  play_sound_if_on_screen(w, *this, "snd_bomb_drop"_sound);
}

void boss12::fight(world& w) {
  if (dead) return;
  if (angry()) {
    sweep();
  } else {
    follow(w);
  }
}

void boss12::follow(const world& w) {
  // Zeroed first, so that each early return below, and a hero within the dead zone, leaves him
  // standing still.
  hspeed = 0;
  const hero_body* him = hero(w);
  if (stopped || hurt || him == nullptr) return;
  // With his middle at 400 he ignores a hero from 368 to 432 and moves only beyond that, which
  // keeps him from jittering to and fro above a hero who stands still. The bound is tested before
  // the move, so he may pass it by up to one step.
  if (him->x > middle() + dead_zone && x <= boundary_right) hspeed = walk_speed;
  if (him->x < middle() - dead_zone && x >= boundary_left) hspeed = -walk_speed;
}

// Bound to bound, turning once he is past one. While he is held he drifts on as he was.
void boss12::sweep() {
  if (stopped || hurt) return;
  // Each turn also needs the matching direction. Without it, an `x` still outside the bound after
  // the turn could not be told from a fresh arrival there.
  if (left && x < boundary_left) left = false;
  if (!left && x > boundary_right) left = true;
  hspeed = toward(left, walk_speed * sweep_factor);
}

void boss12::smoke(world& w) {
  const puff_style steam{.depth = depth - 1};
  for (int i = 0; i < smoke_puffs; ++i) {
    // The puffs start from his middle to 16 pixels left of it, and y grows downwards, so the
    // negative rise sends them up.
    const double from = middle() - smoke_spread * w.whimsy.real(0, 1);
    const double rise = w.whimsy.between(least_smoke_rise, most_smoke_rise);
    send_puff(w, {from, y + smoke_from}, {0, -rise}, steam);
  }
}

sprite_id boss12::hurt_look() const { return "spr_boss12_hurt"_sprite; }
sound_id boss12::scream() const { return "snd_scream2"_sound; }

// Any touch of a cactus hurts him. His next sweep heads away from the hero.
void boss12::touch_cactus(world& w, boss12_cactus& /*cactus*/) {
  // `hurt` also makes one long touch count as a single hit. The cactus's `moving` is not asked
  // here, because its own handler clears it in the same contact.
  if (!go || hurt || dead) return;
  // A hero level with his middle or right of it sends him left. Without a hero he keeps the
  // direction he had.
  if (const hero_body* him = hero(w)) left = him->x >= middle();
  if (take_hit(w)) {
    crack_up(w);
    return;
  }
  reel(w);
}

void boss12::recover(world& /*w*/) {
  hurt = false;
  // A hit can break into a bomb run, so the hold is lifted here too, or he could not move off at
  // once.
  stopped = false;
  if (!angry()) {
    play(hovering_look);
    timers.set(bomb_run_timer, next_run_frames);
    return;
  }
  play(angry_look);
  // A run may still be pending from before the hit. From here `angry_bomb_timer` does the bombing,
  // the first after 48 frames, and arms itself again each time.
  timers.cancel(bomb_run_timer);
  timers.set(angry_bomb_timer, drop_frames);
  timers.set(smoke_start_timer, smoke_delay_frames);
}

// Bombs still on their way are taken back, so that nothing of his goes off after he has gone.
void boss12::crack_up(world& w) {
  // Done while he is still there, before his remains take his place.
  w.remove_all<boss12_bomb>();
  die(w);
  turn_into_remains<boss12_dead>(w);
}

QUORBEL_OBJECT(boss12);

void boss12_dead::describe(kind<boss12_dead>& k) { k.sprite("spr_boss12_dead"_sprite); }

void boss12_dead::create(world& w) {
  bursting_remains::create(w);
  unlock_trophy(w, trophy::boss12);
  // The store achievement is asked for only in a build that names one; the trophy above does not
  // depend on it.
  if (!build_settings::boss12_store_achievement.empty()) {
    unlock_store_achievement(w, build_settings::boss12_store_achievement);
  }
}

// His key goes down to the floor of the arena from wherever he burst.
void boss12_dead::after_burst(world& w, lock_key& key) {
  // The pause lasts 18.6 frames against the 18 of the move, so the hover does not pull at the
  // key's height before it has landed.
  key.pause_hover(key_rest_frames);
  w.tweens.move_to(key, {key.x, key_floor}, key_frames, curve::quad_in_out);
  // This only starts each cactus's own countdown of 120 frames.
  for (boss12_cactus& cactus : w.all<boss12_cactus>()) cactus.hide_for_good();
}

void boss12_dead::scatter(world& w) {
  scatter_gibs<boss12_gibs>(w, gib_count, {x, y + gib_drop}, gib_spread, depth);
}

QUORBEL_OBJECT(boss12_dead);

void boss12_gibs::describe(kind<boss12_gibs>& k) { k.sprite(shell_looks[0]); }

void boss12_gibs::create(world& w) {
  bouncing_gib::create(w);
  // The bounds cover the whole array, 0 to 3 for four looks.
  sprite = shell_looks[w.whimsy.between(0, static_cast<int>(shell_looks.size()) - 1)];
}

QUORBEL_OBJECT(boss12_gibs);

}  // namespace quorbel
