/*
 * Turns contacts into presses and releases. The touch methods only set touched_; step() compares
 * it with button_is_pressed, changes the picture and calls on_press() on the way down, then clears
 * it for the next frame's contacts.
 */
#include "mechanics/buttons.h"

#include "frame/globals.h"
#include "mechanics/crates.h"
#include "mechanics/switch_channel.h"
#include "stage/feedback.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

constexpr double firing_shake = 0.8;

}  // namespace

void buttons::describe(kind<buttons>& k) {
  k.sits(anchor::floor);
  k.setting("button_number", &buttons::button_number, 0, highest_channel);
  k.setting("hide", &buttons::hide);
  k.contact(&buttons::touch_hero);
  k.contact(&buttons::touch_crate);
}

void buttons::create(world& /*w*/) {
  frame = channel_frame(button_number);
  if (hide) y += hidden_depth;
}

void buttons::step(world& w) {
  // Leaves touched_ as it is. After lock() and rearm() on a pressed button, a touch kept from
  // before equals button_is_pressed, so the first step sees no new press.
  if (hide || locked) return;
  const bool changed = touched_ != button_is_pressed;
  button_is_pressed = touched_;
  touched_ = false;
  if (!changed) return;

  sprite = button_is_pressed ? looks().down : looks().up;
  if (button_is_pressed) {
    click(w);
    on_press(w);
  }
}

void buttons::lock() {
  locked = true;
  sprite = looks().down;
}

void buttons::rearm() {
  locked = false;
  sprite = looks().up;
}

bool buttons::feels_hero(const world& w, const hero_body& hero) const {
  return !globals(w).gameover && !hero.exiting;
}

void buttons::click(world& w) const {
  play_sound(w, "snd_click"_sound);
  play_rumble(w, rumble::item);
}

void buttons::jolt(world& w) { shake_camera(w, firing_shake); }

void buttons::touch_hero(world& w, hero_body& hero) {
  if (!hide && !disable && feels_hero(w, hero)) touched_ = true;
}

void buttons::touch_crate(world& /*w*/, crates& /*crate*/) {
  // A crate does not go through feels_hero(), so it still presses after a game over.
  if (!hide && !disable) touched_ = true;
}

QUORBEL_OBJECT(buttons);

}  // namespace quorbel
