// A big bubble lifts him until it pops.

#include "frame/globals.h"
#include "frame/sounds.h"
#include "hero/pibbet.h"
#include "mechanics/big_bubble.h"
#include "mechanics/bubble_overlay.h"
#include "stage/effects.h"

namespace quorbel {
namespace {

constexpr double floating_speed = units(7);
constexpr int bubbles_in_a_pop = 5;
constexpr int small_bubble_size = 10;

}  // namespace

void pibbet::touch_bubble(world& w, big_bubble& touched) {
  // A second bubble is refused while he is in one, or the handle to the first overlay would be
  // lost.
  if (globals(w).gameover || in_bubble || !touched.formed()) return;
  in_bubble = can_double_jump = true;
  bubble = w.create<bubble_overlay>(position(), depth - 1);
  play_sound(w, "snd_bounce"_sound);
  w.remove(touched);
}

void pibbet::float_up() {
  // Sets the speed outright, so even a fast fall turns into a steady rise at once.
  if (in_bubble) vspeed = -floating_speed;
}

void pibbet::centre_bubble(world& w) {
  if (instance* around = w.get(bubble)) {
    // His position is his middle and the overlay's is its corner: a 64-pixel overlay around (100,
    // 100) goes to (68, 68).
    around->place(position() - point{around->width(), around->height()} * 0.5);
  }
}

void pibbet::pop_hero_bubble(world& w) {
  if (!in_bubble) return;
  if (instance* around = w.get(bubble)) {
    const auto somewhere_in = [&w](double length) -> double {
      // Leaves room for the small bubble itself: in a length of 64 its corner falls between 0 and
      // 54.
      return w.whimsy.between(0, round_down(length) - small_bubble_size);
    };
    for (int i = 0; i < bubbles_in_a_pop; ++i) {
      const point offset{somewhere_in(around->width()), somewhere_in(around->height())};
      w.create<rising_bubble>(around->position() + offset, depth - 1);
    }
    w.remove(*around);
  }
  in_bubble = false;
  play_sound(w, "snd_pop"_sound);
}

}  // namespace quorbel
