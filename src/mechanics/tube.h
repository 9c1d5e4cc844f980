#pragma once

#include "engine/object.h"

namespace quorbel {

struct hero_body;

// One piece of a pipe, which takes the hero in along one heading and sends him on along another.
// Only its middle can be touched, so that he is never in two pieces at once.
struct tube : object<tube> {
  static void describe(kind<tube>& k);

  void room_started(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void draw(const world& w, canvas& c) const override;

  // Where the hero is drawn to.
  point hold_point() const { return {x, y - 4}; }

  // Whether a hero who enters here comes from the far end, and so rides the tube backwards.
  bool entered_backwards_by(const hero_body& hero) const;

  // Each acts on the hero a moment later: the first sets his `in_tube`, the second sends him on.
  void capture_in_tube();
  void push_along_tube();

  // The puffs at its open end, as he leaves the tube from this piece.
  void puff_out(world& w, bool reverse) const;

  point heading_in;
  point heading_out;

 private:
  enum : timer_id { capture_timer, push_timer };

  bool straight() const { return heading_in == heading_out; }
  point travel(bool reverse) const { return reverse ? heading_in * -1 : heading_out; }
  bool joined_toward(world& w, point side) const;
  void draw_joint(canvas& c, point side, bool joined) const;

  bool joined_behind_ = false;
  bool joined_ahead_ = false;
};

// Marks the place just outside an open end, where the hero comes out.
struct tube_exit : object<tube_exit> {
  static void describe(kind<tube_exit>& k);

  tube_exit() { visible = false; }
};

}  // namespace quorbel
