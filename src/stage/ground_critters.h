#pragma once

#include "stage/critter.h"

namespace quorbel {

struct liquids;
struct mouse_end;
struct mouse_fall;

// Shuffles about near its home. Markers send one that has run off over a ledge, and end it.
struct ground_critter : object<ground_critter, critter> {
  static void describe(kind<ground_critter>& k);
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

 protected:
  enum : timer_id { shuffle_timer, rest_timer, first_free_timer };

  virtual sprite_id pose() const = 0;

  int shuffle_period = 0;
  bool right = false;
  bool moving = false;
  bool startled = false;

 private:
  void shuffle(world& w);
  void start_falling(world& w, mouse_fall& marker);
  void vanish(world& w, mouse_end& marker);

  int steps_from_home_ = 0;
  bool falling_ = false;
};

// Runs from the hero, for good. A drip on the head changes it.
struct critter_mouse : object<critter_mouse, ground_critter> {
  critter_mouse() { shuffle_period = 78; }

  static void describe(kind<critter_mouse>& k);
  void create(world& w) override;
  void step(world& w) override;

  bool no_fear = false;
  bool mutant = false;

 private:
  sprite_id pose() const override;
  void fall_in(world& w, liquids& pool);

  bool splashed_ = false;
};

}  // namespace quorbel
