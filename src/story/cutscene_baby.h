#pragma once

#include <string_view>

#include "story/boardable.h"
#include "story/cutscene_actors.h"

namespace quorbel {

// One of the children as an actor. It lands, crouches and hops again, until it is removed.
class cutscene_baby : public object<cutscene_baby, cutscene_actors> {
 public:
  cutscene_baby() { mushroom_speed = units(50); }

  static void describe(kind<cutscene_baby>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  // `pose` ends the sprite's name: "_right_jump".
  void show(std::string_view pose);

  // Ends its surprise and its hopping to and fro.
  void release() { back_and_forth = surprised = false; }

  // It is replaced, beyond the view's right edge, by its like hopping to the left.
  void return_from_right_in(double frames);

  // For the ending. It comes to rest with a thud; and it gives way to a child who can walk off.
  void land_on_baby_pile(world& w);
  void swap_to_exit_baby(world& w);

  int colour = 1;
  bool set_colour = false;  // it starts with its colour's jump sprite
  bool left = false;
  bool back_and_forth = false;
  bool high_jump = false;
  bool delay_bounce = false;  // a landing only stops it
  bool go_left = false;       // these two keep it sliding while it crouches
  bool go_right = false;
  bool surprised = false;
  int count = 0;  // for scripts

  handle<instance> balloon;  // surprises it by passing overhead
  handle<instance> helmet;
  handle<boardable> bus;

 private:
  void watch_balloon(world& w);
  void land(world& w);
  void gape(world& w);
  void crouch(world& w);
  void hop(const world& w);
  double next_hop_speed(const world& w);
  void return_from_right(world& w);
  void board(world& w, boardable& vehicle);

  // cutscene_baby_pile.cpp
  void start_drifting(world& w);
  void drift(world& w);
  void touch_sibling(world& w, cutscene_baby& other);

  double spin_ = 0;      // of its picture alone
  bool bounce_ = false;  // from a landing until it is clear of the ground again
  bool exclamation_created_ = false;
  bool off_screen_ = false;
};

}  // namespace quorbel
