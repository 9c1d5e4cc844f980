#pragma once

namespace quorbel {

class world;

// Requests, which the global controller starts in its next step. Several become one.
void save_game(world& w);
void load_game(world& w);

}  // namespace quorbel
