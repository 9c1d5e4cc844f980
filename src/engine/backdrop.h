#pragma once

#include <string>

#include "engine/assets.h"
#include "engine/geometry.h"

namespace quorbel {

// A background layer: one picture, repeated or not. Its corner lies at
// position + follow * (the view's corner), so a follow of 1 pins it to the view.
struct backdrop {
  std::string name;
  std::string tag;  // a word by which the game picks out layers that it treats alike
  sprite_id sprite;
  int depth = 0;
  bool repeats_across = false;
  bool repeats_down = false;
  point follow;
  point position;
  point speed;  // added to the position every frame
  double alpha = 1;
  bool visible = true;
};

}  // namespace quorbel
