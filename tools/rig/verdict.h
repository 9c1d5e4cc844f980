#pragma once

#include "engine/world.h"
#include "platform/scripted/input_script.h"

namespace quorbel::rig {

// Replays the route and prints ROOM HUNDREDTHS TARGET RATIO, with the reason after a miss. A room
// that is no day's stage has no target to miss. Returns whether the route proves the stage.
bool report_route(const world& start, const input_script& route);

}  // namespace quorbel::rig
