#include "story/overworld_camera_old.h"

#include <algorithm>

#include "engine/kind.h"
#include "frame/globals.h"
#include "story/opibbet.h"

namespace quorbel {

// The walker's place, held so that a view of the screen's size stays inside the room. Without a
// walker it stays where it is.
point overworld_camera_old::aim(const world& w) const {
  const opibbet* walker = w.first<opibbet>();
  if (walker == nullptr) return position();
  const game_globals& g = globals(w);
  const double half_width = g.screen_width / 2.0;
  const double half_height = g.screen_height / 2.0;
  return {std::clamp(walker->x, half_width, std::max(half_width, w.room().width - half_width)),
          std::clamp(walker->y, half_height, std::max(half_height, w.room().height - half_height))};
}

// It jumps to the walker the first time it finds him, which may be a frame after its own making.
void overworld_camera_old::create(world& w) {
  found_walker_ = w.exists<opibbet>();
  place(aim(w));
  look_at(w, position());
}

void overworld_camera_old::step(world& w) {
  if (!found_walker_ && w.exists<opibbet>()) {
    found_walker_ = true;
    place(aim(w));
  }
  const point gap = aim(w) - position();
  place(position() + point{gap.x * ease, gap.y * ease} + shake(w));
  look_at(w, position());
}

QUORBEL_OBJECT(overworld_camera_old);

}  // namespace quorbel
