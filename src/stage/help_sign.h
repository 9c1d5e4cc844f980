#pragma once

namespace quorbel {

class world;

// The tutorial's signs light up with the player's own controls as the hero leaves the ground.
void light_help_signs(world& w);

}  // namespace quorbel
