#pragma once

#include "screens/screen_cameras.h"

namespace quorbel {

// Stands still unless it is shaken. What is placed from the published corner shakes with it.
struct cutscene_camera : object<cutscene_camera, title_camera> {
  void step(world& w) override { look_at(w, position() + shake(w)); }
};

}  // namespace quorbel
