#pragma once

#include <string_view>

#include "engine/assets.h"

namespace quorbel {

// How someone looks and sounds in the dialog box.
struct speaker {
  sprite_id idle;
  sprite_id talking;
  sprite_id blinking;  // none for one who never blinks
  double idle_speed = 1;
  std::string_view voice;  // empty for the possum child, who has no words

  bool wordless() const { return voice.empty(); }
};

speaker speaker_named(std::string_view id);

}  // namespace quorbel
