/*
 * Drops crates into the arena, steers them with sliding gates and clears away those that miss.
 * `set_off_crate_drop` starts every hopper's timer and moves one set of gates, chosen by the
 * boss's `left`; the boss moves the other set when he is hit. A crate that reaches the mud instead
 * makes the boss raise his buttons, so that another drop can be earned.
 */
#include "bosses/boss11_arena.h"

#include "bosses/boss11.h"
#include "engine/kind.h"
#include "engine/world.h"
#include "frame/sounds.h"
#include "mechanics/crates.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr sprite_id hopper_look = "spr_boss11_crate_generator"_sprite;
constexpr sprite_id hopper_dropping_look = "spr_boss11_crate_generator_drop"_sprite;
constexpr double gulp_reach = 24;

}  // namespace

void boss11_barrier::describe(kind<boss11_barrier>& k) {
  k.sprite("spr_boss11_barrier"_sprite);
  k.setting("left", &boss11_barrier::left);
}

void boss11_barrier::create(world& /*w*/) { home_x = x; }

void boss11_barrier::slide(world& w, bool to_the_left) {
  // Measured from `home_x`, not from the present x, so pushes never add up. A gate placed at 640
  // goes to 512 when pushed left, stays there without a sound if pushed left again, and returns to
  // 640 when pushed right.
  const double to = to_the_left ? home_x - travel : home_x;
  if (to == x) return;
  w.tweens.move_to(*this, {to, y}, slide_frames, curve::quad_in_out);
  play_sound_if_on_screen(w, *this, "snd_machine_move"_sound);
}

QUORBEL_OBJECT(boss11_barrier);

void boss11_crate_generator::describe(kind<boss11_crate_generator>& k) { k.sprite(hopper_look); }

void boss11_crate_generator::set_drop() { timers.set(drop_timer, drop_frames); }

void boss11_crate_generator::on_timer(world& w, timer_id timer) {
  if (timer != drop_timer) return;
  auto& crate = w.create<big_crate>(position(), depth + 1);
  crate.non_stick = true;
  play(hopper_dropping_look);
  play_sound_if_on_screen(w, *this, "snd_break"_sound);
}

void boss11_crate_generator::step(world& /*w*/) {
  // The dropping look is shown once through and does not hold up another drop.
  if (sprite == hopper_dropping_look && on_last_frame()) play(hopper_look);
}

QUORBEL_OBJECT(boss11_crate_generator);

void boss11_crate_destroy::describe(kind<boss11_crate_destroy>& k) {
  k.sprite("spr_boss11_crate_destroy"_sprite);
  k.contact(&boss11_crate_destroy::touch_crate);
}

// The fight may be over: then the mud only swallows it.
void boss11_crate_destroy::touch_crate(world& w, big_crate& crate) {
  // Once removed, a crate gets no second splash and raises no buttons.
  if (crate.removed()) return;
  puff_burst(w, crate.centre(), gulp_reach);
  play_sound_if_on_screen(w, *this, "snd_splash"_sound);
  w.remove(crate);
  // The boss may be gone from the room or beaten, and in neither case are buttons raised.
  if (const boss11* toad = w.first<boss11>(); toad != nullptr && !toad->dead) {
    toad->give_buttons_back(w);
  }
}

QUORBEL_OBJECT(boss11_crate_destroy);

void slide_gates(world& w, bool side, bool to_the_left) {
  for (boss11_barrier& gate : w.all<boss11_barrier>()) {
    if (gate.left == side) gate.slide(w, to_the_left);
  }
}

void set_off_crate_drop(world& w) {
  // The hoppers are set off whether or not there is a boss; only the gates depend on him.
  for (boss11_crate_generator& hopper : w.all<boss11_crate_generator>()) hopper.set_drop();
  if (const boss11* toad = w.first<boss11>()) slide_gates(w, !toad->left, !toad->left);
}

}  // namespace quorbel
