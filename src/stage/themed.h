#pragma once

#include <string_view>

#include "engine/assets.h"

namespace quorbel {

class world;

// The running stage's own form of a picture: `stem`, the theme, `tail` and, in the alternate
// palette, "_alt". ("spr_prop_", "_2") may give spr_prop_cave_2_alt.
sprite_id themed_sprite(const world& w, std::string_view stem, std::string_view tail = {});

}  // namespace quorbel
