#pragma once

#include "engine/instance.h"

namespace quorbel {

// Setters that keep a moving object on whole pixels.
inline void roundx(double value, instance& target) { target.x = round_nearest(value); }
inline void roundy(double value, instance& target) { target.y = round_nearest(value); }

}  // namespace quorbel
