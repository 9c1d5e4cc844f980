/*
 * Drops a panel into the view over a dimming backdrop and later sends both away, with tweens for
 * the movement and timers for the panel's readiness. Where the panel goes is worked out from the
 * camera once, as each move starts.
 */
#include "frame/modal_panel.h"

#include "engine/kind.h"
#include "frame/globals.h"

namespace quorbel {
namespace {

constexpr int arm_frames = 6;
// Six frames less than the usual drop of 42, so in_position is set just before the panel comes to
// rest.
constexpr int settle_frames = 36;

constexpr colour dusk = rgb(0x1a1022);
constexpr double dimness = 0.86;
constexpr double margin = 5;
constexpr int fade_in_frames = 24;
constexpr int fade_out_frames = 12;
constexpr int fade_out_delay = 18;

}  // namespace

void modal_inner::create(world& /*w*/) {
  timers.set(arm_input, arm_frames);
  timers.set(settle, settle_frames);
}

void modal_inner::on_timer(world& /*w*/, timer_id timer) {
  if (timer == arm_input) can_press_buttons = true;
  if (timer == settle) in_position = true;
}

void modal_inner::rise(world& w, double above_view) {
  in_position = false;
  // A panel sent away within its first 36 frames would otherwise be marked as in position while it
  // rises.
  timers.cancel(settle);
  w.tweens.start(*this, property::y, y, globals(w).cameray - above_view, modal_panel::leave_frames,
                 curve::quad_out);
}

void modal_panel::create(world& w) {
  alpha = 0;
  w.tweens.fade_to(*this, dimness, fade_in_frames, curve::quad_in_out);
}

point modal_panel::start_of(const world& w, const panel_drop& drop) {
  const rect view = globals(w).screen();
  return {view.centre().x + drop.right_of_centre, view.y - drop.start_above_view};
}

void modal_panel::adopt(world& w, modal_inner& panel, const panel_drop& drop) {
  inner = panel;
  // In a view 540 high the usual panel rests 270 - 56 = 214 pixels below the top.
  const double rest = globals(w).screen().centre().y - drop.rest_above_middle;
  w.tweens.start(panel, property::y, panel.y, rest, drop.frames, curve::bounce_out);
}

void modal_panel::leave(world& w, double above_view) {
  if (modal_inner* panel = w.get(inner)) panel->rise(w, above_view);
  // Delay and fade take 18 + 12 = 30 frames, so they are over before the 42 of the rise.
  w.tweens.start(*this, property::alpha, dimness, 0, fade_out_frames, curve::quad_in_out,
                 fade_out_delay);
}

void modal_panel::draw(const world& /*w*/, canvas& c) const {
  const rect& view = c.view();
  c.rectangle({view.x - margin, view.y - margin, view.width + 2 * margin, view.height + 2 * margin},
              dusk, alpha);
}

QUORBEL_OBJECT(modal_inner);
QUORBEL_OBJECT(modal_panel);

}  // namespace quorbel
