#pragma once

#include <string_view>

#include "engine/assets.h"

namespace quorbel {

class world;

// How critters, flies and snow differ in a room that is no stage: the title, a map or a cutscene.
struct habitat {
  std::string_view room = {};
  bool tame = false;  // nothing takes fright
  bool windless = false;
  bool title_crabs = false;
  bool title_fish = false;
  sprite_id fly = {};                       // none leaves it to the stage's theme
  std::string_view flies_watch = "pibbet";  // the type that scatters them
};

// The defaults, for a room without exceptions.
const habitat& habitat_of(const world& w);

}  // namespace quorbel
