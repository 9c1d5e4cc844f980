#pragma once

#include "stage/families.h"

namespace quorbel {

// Shots that burst on what they hit. A boss who is hurt by one bursts it too.
struct bursting_hazards : object<bursting_hazards, hazards> {
  virtual void burst_projectile(world& w) = 0;
};

}  // namespace quorbel
