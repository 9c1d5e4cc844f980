#pragma once

#include "engine/object.h"

// The families by which the objects of a stage recognise one another.

namespace quorbel {

// Kills the hero when it touches his hurt box.
struct hazards : object<hazards> {
  // Something that has been knocked out can lie about harmlessly.
  virtual bool deadly() const { return true; }
};

// Solid from every side.
struct walls : object<walls> {
  // An opened block that stays in its place lets things through.
  virtual bool passable() const { return false; }
};

// Landed on from above, passed through from below and from the sides.
struct platforms : object<platforms> {
  // How fast it takes along whoever runs on it, in pixels a frame.
  virtual double carry_speed() const { return 0; }

  // Whether the hero can stand on it just now: not on spikes, nor on a crate in mid-air.
  virtual bool bears_hero() const { return true; }

  // Every frame in which the hero lands or stands on it.
  virtual void hero_landed(world& /*w*/) {}

  // It hangs on a rotator or a swing.
  virtual bool orbits() const { return false; }
};

// The deadly liquids, still or rising, as what falls into them sees them.
struct liquids : object<liquids, hazards> {};

// The hero's hurt box, which is smaller than he is.
struct hurtboxes : object<hurtboxes> {};

// What a defeated boss leaves in the hero's way: it stops him from the side.
struct dead_bosses : object<dead_bosses> {};

// What a child who launches_rocket sets off when its conversation closes, in place of the hero's
// finish.
struct launch_pads : object<launch_pads> {
  virtual void launch_rocket_room(world& w) = 0;
};

// Whatever frames a room.
struct cameras : object<cameras> {
  double shakeValue = 0;
};

}  // namespace quorbel
