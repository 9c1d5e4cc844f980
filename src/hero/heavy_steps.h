#pragma once

#include "engine/instance.h"

namespace quorbel {

// The burger's footfalls, which come on frames 0 and 6 of his walk.
class heavy_steps {
 public:
  // Every frame in which he walks.
  void keep_pace(world& w, const instance& walker);

 private:
  bool step_played_ = false;
};

}  // namespace quorbel
