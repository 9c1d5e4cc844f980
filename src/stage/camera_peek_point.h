#pragma once

#include "engine/object.h"

namespace quorbel {

// While it exists the camera follows it in place of the hero. Make it where he is.
struct camera_peek_point : object<camera_peek_point> {
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

  // Shows a distant spot for a few seconds, returns to the hero and is gone.
  void start_camera_peek(world& w, point target);
};

}  // namespace quorbel
