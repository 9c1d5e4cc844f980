#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/world.h"

// Objects for testing the engine by itself.

namespace quorbel {

// What the toys of one world have done, in order.
struct diary {
  std::vector<std::string> lines;
};

// A box of 10 by 10 that does nothing.
struct toy : object<toy> {
  static void describe(kind<toy>& k);

  int size = 1;
  double pace = 0;
  bool shy = false;
  std::string label;
};

struct toy_row : object<toy_row, toy> {
  static void describe(kind<toy_row>& k);
};

struct standing_toy : object<standing_toy, toy> {
  static void describe(kind<standing_toy>& k);
};

// Writes every event into the diary, as its label and the event's name.
struct witness : object<witness, toy> {
  static void describe(kind<witness>& k);

  void on_answer(world& w, const answer& news) override;
  void begin_step(world& w) override { note(w, "begin"); }
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override { note(w, "step"); }
  void touch(world& w, toy& other);
  void end_step(world& w) override { note(w, "end"); }
  void draw_step(world& w) override { note(w, "draw"); }

  void note(world& w, const std::string& event) const;

  bool greedy = false;  // it removes what it touches
};

// An empty world with a view of 960 by 540.
world toy_world();

}  // namespace quorbel
