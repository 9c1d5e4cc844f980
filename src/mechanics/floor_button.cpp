/*
 * Lets the press that completes a channel act for all its buttons: it locks them, lights the fuses
 * of those that explode and opens the blocks.
 */
#include "mechanics/floor_button.h"

#include "engine/kind.h"
#include "frame/sounds.h"
#include "mechanics/switch_blocks.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr double fuse_frames = 18;
constexpr double burst_reach = 32;

}  // namespace

void floor_button::describe(kind<floor_button>& k) {
  k.sprite("spr_button"_sprite).setting("explode", &floor_button::explode);
}

buttons::pictures floor_button::looks() const {
  return {"spr_button"_sprite, "spr_button_down"_sprite};
}

void floor_button::on_press(world& w) {
  if (!all_held<floor_button>(w, button_number)) return;
  each_button<floor_button>(w, button_number, [](floor_button& each) {
    each.lock();
    // The fuse goes by each button's own flag, so one channel can mix buttons that burst with
    // others that stay.
    if (each.explode) each.timers.set(burst_timer, fuse_frames);
  });
  jolt(w);
  open_button_blocks(w, button_number);
}

void floor_button::on_timer(world& w, timer_id /*timer*/) {
  play_sound(w, "snd_fire_out"_sound);
  puff_burst(w, position() + point{height(), height()} * 0.5, burst_reach, {});
  w.remove(*this);
}

QUORBEL_OBJECT(floor_button);

}  // namespace quorbel
