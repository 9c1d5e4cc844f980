#pragma once

#include "engine/object.h"
#include "frame/units.h"

namespace quorbel {

struct upward_mushrooms;

// Degrees in a frame, for each unit of an actor's turning_speed.
inline constexpr double spin_scale = 0.0174;

// What the hero and the children of a cutscene have in common: they fall and spin, mushrooms throw
// them, and they can show a sign over their heads.
struct cutscene_actors : object<cutscene_actors> {
  static void describe(kind<cutscene_actors>& k);

  void create(world& w) override;
  void on_removed(world& w) override { hide_sign(w); }

  // Centred on `over.x`, with its top at `over.y`.
  instance& show_sign(world& w, point over);
  void hide_sign(world& w);

  bool on_ground = false;
  double turning_speed = 0;
  double gravity = acceleration(2);
  double gravity_speed = units(48);

 protected:
  // In the ending nobody falls or hops by himself.
  bool in_ending() const { return in_ending_; }

  void fall();

  // Whether there is ground at this height, under either side.
  bool ground_at(const world& w, int level) const;

  // Whether a wall lies `below` it. If it is heading there, it is moved up against the wall.
  bool settle_on_wall(world& w, double below);

  double mushroom_speed = 0;

 private:
  void touch(world& w, upward_mushrooms& mushroom);

  handle<instance> sign_;
  bool in_ending_ = false;
};

}  // namespace quorbel
