#pragma once

#include "engine/object.h"
#include "frame/theme.h"

namespace quorbel {

// The first object of a room that has a theme's looks without being a stage. Its props and
// critters would otherwise follow the theme of the last stage played.
struct scenery : object<scenery> {
  void create(world& w) override;

  theme type_shown = theme::forest;
  bool alt_pal = false;
};

// Sets the layers that are tagged as clouds going, at the theme's pace.
void drift_clouds(world& w);

}  // namespace quorbel
