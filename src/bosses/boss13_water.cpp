/*
 * Raises and drains a body of slime by a chain of timers. call_rise() starts a countdown, rise()
 * lifts the slime and sets the timers for the crates' rest and the sinking, and the sinking sets
 * the one that ends the cycle. up holds for the whole cycle, and the boss13 fight reads it to tell
 * one rise from the next.
 */
#include "bosses/boss13_water.h"

#include "engine/kind.h"
#include "engine/world.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "hazards/tiled.h"
#include "mechanics/float_crate.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr sprite_id surface_look = "spr_boss13_water_top"_sprite;
constexpr sprite_id body_look = "spr_boss13_water"_sprite;
constexpr sound_id bubbling = "snd_bubbling"_sound;
constexpr int least_slime_rise = 16;
constexpr int most_slime_rise = 32;

}  // namespace

void boss13_water::describe(kind<boss13_water>& k) {
  k.sprite(body_look).sits(anchor::corner).depth(layers::ground + 1);
}

void boss13_water::create(world& /*w*/) {
  start_y = y;
  top_ = surface_look;
  timers.set(slime_timer, first_slime);
}

void boss13_water::call_rise(double frames) { timers.set(rise_timer, frames); }

void boss13_water::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case rise_timer: rise(w); break;
    case crates_settled_timer: tell_crates(w, false); break;
    case sink_timer:
      // From the start of a rise the slime climbs until frame 102, stands until 186 and is drained
      // at 186 + 72 = 258. up holds until then, so a rise that falls due during the sinking is
      // dropped.
      w.tweens.move_to(*this, {x, start_y}, sink_frames, curve::quad_in_out);
      tell_crates(w, true);
      timers.set(drained_timer, sink_frames);
      break;
    case drained_timer:
      up = false;
      w.audio.stop(bubbling);
      tell_crates(w, false);
      break;
    case slime_timer:
      if (up) slime(w);
      // Set again even while the slime is down, or no bubbles would come in the next rise.
      timers.set(slime_timer, slime_frames);
      break;
    default: break;
  }
}

void boss13_water::rise(world& w) {
  if (up) return;
  up = true;
  // The target is counted from start_y, so repeated rises cannot add up.
  w.tweens.move_to(*this, {x, start_y - lift}, rise_frames, curve::quad_in_out);
  tell_crates(w, true);
  timers.set(crates_settled_timer, rise_frames);
  timers.set(sink_timer, sink_after);
  loop_sound(w, bubbling);
}

// Bubbles burst all along its top while it is up, just behind it.
void boss13_water::slime(world& w) {
  const puff_style bubble{.sprite = "spr_puff_slime"_sprite, .depth = depth + 1};
  const int from = static_cast<int>(x + slime_inset);
  const int to = static_cast<int>(x + width() - slime_inset);
  for (int i = 0; i < slime_puffs; ++i) {
    const double along = w.whimsy.between(from, to);
    const double rise = w.whimsy.between(least_slime_rise, most_slime_rise);
    send_puff(w, {along, y}, {0, -rise}, bubble);
  }
}

void boss13_water::tell_crates(world& w, bool moving) {
  for (float_crate& crate : w.all<float_crate>()) crate.water_moving = moving;
}

void boss13_water::draw(const world& /*w*/, canvas& c) const {
  draw_tiled(c, area_of(*this), top_, sprite, frame);
}

QUORBEL_OBJECT(boss13_water);

}  // namespace quorbel
