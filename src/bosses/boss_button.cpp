/*
 * Turns the touches of heroes and crates into group completions that open blocks and set off an
 * arena's device. A contact only leaves a mark, which step takes up; a press then regathers the
 * group from the room, and the press that finds every member down completes it. Completion opens
 * the blocks, fires the device, raises the buttons sunk earlier and sinks this one last. Both hide
 * and unlocked keep a button from reacting in step, until the rearm timer clears them at the end
 * of a rise.
 */
#include "bosses/boss_button.h"

#include <algorithm>

#include "bosses/boss13_water.h"
#include "bosses/boss_spikes.h"
#include "frame/sounds.h"
#include "hazards/boulder_generator.h"
#include "hazards/wall_cannon.h"
#include "mechanics/crates.h"
#include "mechanics/switch_blocks.h"
#include "mechanics/switch_channel.h"
#include "stage/feedback.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

constexpr sprite_id up_look = "spr_boss_button"_sprite;
constexpr sprite_id down_look = "spr_boss_button_down"_sprite;

constexpr double completion_shake = 0.8;
constexpr double first_block_delay = 0.4;  // seconds
constexpr double block_stagger = 0.2;

// The `boss` values whose buttons drive devices by name.
constexpr int cannon_arena = 2;
constexpr int floor_spike_arena = 4;
constexpr int wall_spike_arena = 5;
constexpr int boulder_arena = 9;
constexpr int slime_arena = 13;
constexpr int barrier_arena = 11;  // its buttons are raised side by side, by the arena

// Every instance of a kind fires when the first one listens to this group.
template <class Kind, class Fire>
void fire_kind_on_channel(world& w, int channel, int Kind::*listens_to, Fire fire) {
  // The calls spell out Kind, so that a pointer to a member of a base, such as wall_cannon,
  // converts to it. A room without the kind fires nothing.
  const Kind* first = w.first<Kind>();
  if (first == nullptr || first->*listens_to != channel) return;
  for (Kind& each : w.all<Kind>()) fire(each);
}

}  // namespace

void boss_button::describe(kind<boss_button>& k) {
  k.sprite(up_look);
  k.setting("button_number", &boss_button::button_number, 0, highest_channel);
  k.setting("boss", &boss_button::boss, 1, 15);
  k.setting("hide", &boss_button::hide);
  k.setting("left", &boss_button::left);
  k.contact(&boss_button::touch_hero).contact(&boss_button::touch_crate);
}

void boss_button::create(world& /*w*/) {
  frame = channel_frame(button_number);
  // A button placed hidden starts 32 pixels down, so that its first rise brings it to its place.
  if (hide) y += travel;
}

void boss_button::on_timer(world& /*w*/, timer_id timer) {
  // Until this fires hide is still true, so a rising button takes no presses. Clearing the pressed
  // flag as well lets the next touch count as a new press.
  if (timer == rearm_timer) hide = unlocked = button_is_pressed = false;
}

void boss_button::touch_hero(world& /*w*/, hero_body& /*hero*/) { mark_touched(); }
void boss_button::touch_crate(world& /*w*/, crates& /*crate*/) { mark_touched(); }

void boss_button::mark_touched() {
  // While disable is set a held button gets no mark, so its next step lets it up, unless it is
  // unlocked.
  if (!hide && !disable) touched_ = true;
}

// The touch was heard in the last frame's contacts.
void boss_button::step(world& w) {
  const bool touched = std::exchange(touched_, false);
  if (hide || unlocked) return;
  if (touched && !button_is_pressed) {
    press(w);
  } else if (!touched && button_is_pressed) {
    button_is_pressed = false;
    sprite = up_look;
  }
}

void boss_button::press(world& w) {
  // Set before the group is checked, because the check counts this button too: a group of one
  // completes at once.
  button_is_pressed = true;
  play_sound(w, "snd_click"_sound);
  sprite = down_look;
  if (group_is_down(w)) complete(w);
}

// Gathers the group and its blocks afresh, from what the room holds now.
bool boss_button::group_is_down(world& w) {
  group_.clear();
  blocks_.clear();
  bool all_down = true;
  for (boss_button& each : w.all<boss_button>()) {
    if (each.button_number != button_number) continue;
    group_.emplace_back(each);
    // Step passes over an unlocked member, so its pressed flag stays true: in a group of two, the
    // button that completed it can rise and complete it again alone.
    all_down = all_down && each.button_is_pressed;
  }
  for (button_block& block : w.all<button_block>()) {
    if (block.channel == button_number) blocks_.emplace_back(block);
  }
  return all_down;
}

// The others of the group stay up, shown down: they count as held from now on.
void boss_button::complete(world& w) {
  for (const handle<boss_button>& each : group_) {
    if (boss_button* member = w.get(each)) member->sprite = down_look, member->unlocked = true;
  }
  shake_camera(w, completion_shake);
  int opened = 0;
  for (const handle<button_block>& each : blocks_) {
    if (button_block* block = w.get(each)) {
      // Three blocks open after 0.4, 0.6 and 0.8 seconds.
      block->open_switch_block(first_block_delay + block_stagger * opened++);
    }
  }
  set_off_device(w);
  // This has to run before hide is set below, or this button would be raised along with the
  // earlier ones.
  if (boss != barrier_arena) reraise_boss_buttons(w);
  hide = true;
  w.tweens.move_by(*this, {0, travel}, sink_frames, curve::quad_in_out);
}

void boss_button::set_off_device(world& w) const {
  switch (boss) {
    case cannon_arena:
      fire_kind_on_channel<cannon_left>(w, button_number, &wall_cannon::boss_cannon_number,
                                        [&](wall_cannon& gun) { gun.fire_cannon(w); });
      fire_kind_on_channel<cannon_right>(w, button_number, &wall_cannon::boss_cannon_number,
                                         [&](wall_cannon& gun) { gun.fire_cannon(w); });
      break;
    case floor_spike_arena:
      for (boss4_spikes& spikes : w.all<boss4_spikes>()) spikes.trigger_boss_spikes(w);
      break;
    case wall_spike_arena:
      fire_kind_on_channel<boss5_spike_left>(w, button_number, &boss_spikes::button_number,
                                             [&](boss_spikes& s) { s.trigger_boss_spikes(w); });
      fire_kind_on_channel<boss5_spike_right>(w, button_number, &boss_spikes::button_number,
                                              [&](boss_spikes& s) { s.trigger_boss_spikes(w); });
      break;
    case boulder_arena:
      for (const boulder_generator& hole : w.all<boulder_generator>()) hole.spawn_boulder(w);
      break;
    case slime_arena:
      for (boss13_water& slime : w.all<boss13_water>()) slime.call_rise();
      break;
    default:
      for (arena_devices& device : w.all<arena_devices>()) {
        if (device.driven_by() == boss) device.set_off(w, *this);
      }
  }
}

void boss_button::reraise_boss_buttons(world& w) const {
  for (boss_button& each : w.all<boss_button>()) {
    if (!each.hide) continue;
    each.rise(w);
    // A button that sank on completing its group is still marked as pressed; one that was placed
    // hidden is not, and raising it leaves the blocks alone. For the first sort, every block
    // outside the group that this button last gathered is reclosed, whatever its channel.
    if (!each.button_is_pressed) continue;
    for (button_block& block : w.all<button_block>()) {
      const bool own = std::ranges::any_of(
          blocks_, [&](const handle<button_block>& mine) { return mine.refers_to(block); });
      if (!own) block.reclose_switch_block();
    }
  }
}

void boss_button::rise(world& w) {
  w.tweens.move_by(*this, {0, -travel}, sink_frames, curve::quad_in_out);
  sprite = up_look;
  timers.set(rearm_timer, sink_frames);
}

void boss_button::sink_for_good(world& w) {
  // A rise still under way would otherwise end by clearing hide, and the button could be pressed
  // again.
  timers.cancel(rearm_timer);
  hide = true;
  w.tweens.move_by(*this, {0, travel}, death_sink_frames, curve::quad_in_out);
}

QUORBEL_OBJECT(boss_button);
QUORBEL_OBJECT(arena_devices);

}  // namespace quorbel
