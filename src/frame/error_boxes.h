#pragma once

namespace quorbel {

class world;

// The Xbox One's two boxes, shown over a game that the global controller has frozen.
void show_user_error(world& w);
void show_controller_error(world& w);

}  // namespace quorbel
