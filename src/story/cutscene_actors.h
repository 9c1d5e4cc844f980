#pragma once

#include "engine/object.h"
#include "frame/units.h"

namespace quorbel {

struct upward_mushrooms;

// Degrees in a frame, for each unit of an actor's turning_speed.
inline constexpr double spin_scale = 0.0174;

// What the hero and the children of a cutscene have in common: they fall, mushrooms throw them,
// and they can show a sign over their heads.
struct cutscene_actors : object<cutscene_actors> {
  static void describe(kind<cutscene_actors>& k);

  void on_removed(world& w) override { hide_sign(w); }

  // Centred on `over.x`, with its top at `over.y`.
  instance& show_sign(world& w, point over);
  void hide_sign(world& w);

  bool on_ground = false;
  double gravity = acceleration(2);
  double gravity_speed = units(48);

 protected:
  void fall();

  double mushroom_speed = 0;

 private:
  void touch(world& w, upward_mushrooms& mushroom);

  handle<instance> sign_;
};

}  // namespace quorbel
