#pragma once

#include "engine/geometry.h"
#include "stage/families.h"

// The cameras of the rooms in which nobody is followed. Each is made at the view's centre.

namespace quorbel {

// Stays where it is put.
struct title_camera : object<title_camera, cameras> {
  void create(world& w) override { look_at(w, position()); }
  void step(world& w) override { look_at(w, position()); }

 protected:
  // Aims the view and publishes its corner.
  static void look_at(world& w, point centre);

  // This frame's random offset. Each call wears the shake down a little.
  point shake(world& w);
};

// Can be moved by a tween, or shaken. What is placed from the published corner does not shake.
struct overworld_camera : object<overworld_camera, title_camera> {
  void create(world& w) override;
  void step(world& w) override;

  point rest;
};

}  // namespace quorbel
