/*
 * Pins the bar to the camera's left edge in each end step and paints it five pixels past the view
 * on either side.
 */
#include "story/letterbox.h"

#include "engine/kind.h"
#include "frame/globals.h"

namespace quorbel {

void letterbox::end_step(world& w) { x = globals(w).camerax; }

void letterbox::draw(const world& w, canvas& c) const {
  const rect view = globals(w).screen();
  const double top = in_view ? view.y + y : y;
  c.rectangle({x - overhang, top, view.width + 2 * overhang, view.height / 2 + overhang},
              colours::black);
}

QUORBEL_OBJECT(letterbox);

}  // namespace quorbel
