#pragma once

#include "engine/world.h"

namespace quorbel {

struct crates;
struct hero_body;

// A switch in the floor that the hero or a crate holds down. It feels a press in the frame after
// the first contact, and a release in the frame after the last.
struct buttons : object<buttons> {
  static constexpr double hidden_depth = 32;

  // Each has a frame for every channel's look.
  struct pictures {
    sprite_id up;
    sprite_id down;
  };

  static void describe(kind<buttons>& k);

  void create(world& w) override;
  void step(world& w) override;

  // Down, and deaf to presses and releases.
  void lock();

  // Up and listening again. Whatever still stands on it has to get off before it can press it.
  void rearm();

  int button_number = 0;
  bool hide = false;     // sunk into the floor, and out of use
  bool disable = false;  // it feels nothing, for as long as an arena says so
  bool button_is_pressed = false;
  bool locked = false;

 protected:
  virtual pictures looks() const = 0;

  // It has just gone down.
  virtual void on_press(world& w) = 0;

  virtual bool feels_hero(const world& w, const hero_body& hero) const;
  virtual void click(world& w) const;

  // What every button does when it sets its channel off.
  static void jolt(world& w);

 private:
  void touch_hero(world& w, hero_body& hero);
  void touch_crate(world& w, crates& crate);

  bool touched_ = false;
};

// Calls visit(Button&) for each button of that type on the channel.
template <class Button, class Visit>
void each_button(world& w, int button_number, Visit visit) {
  for (Button& button : w.all<Button>()) {
    if (button.button_number == button_number) visit(button);
  }
}

// Whether every button of that type on the channel is held down.
template <class Button>
bool all_held(world& w, int button_number) {
  bool held = true;
  each_button<Button>(w, button_number,
                      [&](const Button& each) { held &= each.button_is_pressed; });
  return held;
}

}  // namespace quorbel
