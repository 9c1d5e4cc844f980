#pragma once

#include "engine/object.h"

namespace quorbel {

// A vehicle of a cutscene. A child whose `bus` it is makes for its side and hops in.
struct boardable : object<boardable> {
  // Once for each child, who has just been removed.
  virtual void take_aboard(world& w) = 0;
};

}  // namespace quorbel
