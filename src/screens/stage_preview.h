#pragma once

#include "engine/canvas.h"

namespace quorbel {

class world;

// The liveliest part of a stage, `size` pixels of it, as it looks shortly after it begins. The
// stage is played in a world of its own, so nothing of it is saved or heard.
snapshot preview_of_stage(const world& w, int stage, point size);

}  // namespace quorbel
