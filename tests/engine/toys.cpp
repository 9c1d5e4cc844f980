/*
 * Defines the small object types that the engine tests place and observe, and the bare world they
 * live in. A witness turns answers, timers and contacts into lines of the world's diary, which
 * tests can read afterwards.
 */
#include "engine/toys.h"

#include "engine/kind.h"

namespace quorbel {

void toy::describe(kind<toy>& k) {
  k.area(10, 10).setting("size", &toy::size, 1, 9).setting("pace", &toy::pace, 0, 2);
  k.setting("shy", &toy::shy).setting("label", &toy::label);
}

void toy_row::describe(kind<toy_row>& k) { k.area(tile_size, 10).sits(anchor::run); }

void standing_toy::describe(kind<standing_toy>& k) { k.sits(anchor::floor); }

void witness::describe(kind<witness>& k) { k.contact(&witness::touch); }

void witness::on_answer(world& w, const answer& news) {
  // An answer that carries something other than a string leaves no line.
  if (const auto* text = news.as<std::string>()) note(w, *text);
}

// Timer 1 sets a lower and a higher one.
void witness::on_timer(world& w, timer_id timer) {
  note(w, "timer" + std::to_string(timer));
  if (timer != 1) return;
  timers.set(0, 1);
  timers.set(2, 1);
}

void witness::touch(world& w, toy& other) {
  note(w, "touch");
  // A greedy witness removes what it touches from inside the contact handler itself, after the
  // touch is noted.
  if (greedy) w.remove(other);
}

void witness::note(world& w, const std::string& event) const {
  // The label comes first, so several witnesses can share the diary.
  w.state<diary>().lines.push_back(label + event);
}

world toy_world() {
  world w(nullptr);
  w.view = {0, 0, 960, 540};
  return w;
}

QUORBEL_OBJECT(toy);
QUORBEL_OBJECT(toy_row);
QUORBEL_OBJECT(standing_toy);
QUORBEL_OBJECT(witness);

}  // namespace quorbel
