#pragma once

#include "engine/object.h"

namespace quorbel {

struct boulder;

// Unseen. It removes any boulder that touches it.
struct boulder_kill : object<boulder_kill> {
  static void describe(kind<boulder_kill>& k);

  void touch(world& w, boulder& stone);
};

}  // namespace quorbel
