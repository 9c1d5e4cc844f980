#include <string>

#include "engine/kind.h"
#include "engine/world.h"
#include "frame/layers.h"
#include "stage/themed.h"

namespace quorbel {

// A piece of the theme's scenery, standing behind the action.
struct prop : object<prop> {
  static constexpr int looks = 6;

  static void describe(kind<prop>& k) {
    k.depth(layers::props).setting("look", &prop::number, 1, looks);
  }

  // Placed by its cell's corner, since its size is not known before the theme is.
  void create(world& w) override {
    sprite = themed_sprite(w, "spr_prop_", "_" + std::to_string(number));
    place(position() + point{tile_size / 2.0, tile_size});
    frame = w.whimsy.between(0, frame_count() - 1);
  }

  int number = 1;
};
QUORBEL_OBJECT(prop);

}  // namespace quorbel
