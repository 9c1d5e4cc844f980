#pragma once

#include "screens/screen_cameras.h"

namespace quorbel {

// An older map camera, which a map room may place in place of the one that the walker makes. It
// follows the walker at a sixteenth of the gap a frame, its view kept inside the room, and can be
// shaken.
struct overworld_camera_old : object<overworld_camera_old, title_camera> {
  static constexpr double ease = 1.0 / 16;

  void create(world& w) override;
  void step(world& w) override;

 private:
  point aim(const world& w) const;

  bool found_walker_ = false;
};

}  // namespace quorbel
