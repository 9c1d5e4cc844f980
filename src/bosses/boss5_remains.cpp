/*
 * Plays out the end of boss 5 in two stages: a spinning body flies until it falls to a fixed floor
 * line, and a puddle takes its place there. The puddle waits, shivers while a mushroom rises out
 * of it, and then rests. A separate ghost fades and removes itself.
 */
#include "bosses/boss5.h"
#include "frame/sounds.h"
#include "stage/feedback.h"

namespace quorbel {
namespace {

constexpr sprite_id lying = "spr_boss5_dead"_sprite;
constexpr sprite_id shivering = "spr_boss5_dead_shake"_sprite;
constexpr sprite_id spent = "spr_boss5_dead_done"_sprite;

constexpr double sprout_width = 128;  // the sprout is centred on him, a tile and more below his top
constexpr double sprout_below_middle = 10;

}  // namespace

void boss5_dead_spin::describe(kind<boss5_dead_spin>& k) { k.sprite("spr_boss5_dead_spin"_sprite); }

void boss5_dead_spin::step(world& w) {
  // His flight begins with an upward throw, so the test for falling keeps it from ending on the
  // way up if he starts at or below the line.
  if (vspeed > 0 && y >= floor_line) {
    w.create<boss5_dead>({x, floor_line}, depth);
    play_sound(w, "snd_big_thud"_sound);
    shake_camera(w, landing_shake);
    w.remove(*this);
    return;
  }
  hold_last_frame();
  gravity{.cap = units(48)}.act_on(*this);
}

QUORBEL_OBJECT(boss5_dead_spin);

void boss5_dead::describe(kind<boss5_dead>& k) { k.sprite(lying); }

void boss5_dead::create(world& /*w*/) { timers.set(sprout_timer, sprout_frames); }

// A mushroom pushes up out of him, and he settles round its stem.
void boss5_dead::on_timer(world& w, timer_id timer) {
  if (timer == settle_timer) {
    play(spent);
    return;
  }
  play(shivering);
  const point at{x + 2 + (width() - 2) / 2 - sprout_width / 2,
                 y + height() / 2 + sprout_below_middle};
  instance& sprout = w.create("grow_shroom", at, depth + 1);
  w.tweens.move_by(sprout, {0, -sprout_rise}, sprout_rise_frames, curve::quad_in_out);
  // Set to the same 60 frames as the rise, so his last look comes as the mushroom stops.
  timers.set(settle_timer, settle_frames);
}

QUORBEL_OBJECT(boss5_dead);

void boss5_ghost_right::describe(kind<boss5_ghost_right>& k) { k.sprite("spr_boss5_right"_sprite); }

void boss5_ghost_right::create(world& w) {
  alpha = start_alpha;
  w.tweens.fade_to(*this, 0, fade_frames, curve::quad_in_out);
  // Six frames longer than the fade, so he is invisible before he goes.
  timers.set(life_timer, life_frames);
}

void boss5_ghost_right::on_timer(world& w, timer_id /*timer*/) { w.remove(*this); }

QUORBEL_OBJECT(boss5_ghost_right);

}  // namespace quorbel
