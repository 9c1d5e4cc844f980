#include <algorithm>

#include "engine/kind.h"
#include "engine/world.h"

namespace quorbel {

// A bench for see-through layers: the mouse wheel fades the room's "layer_summer".
struct tl_controller : object<tl_controller> {
  static constexpr double fade_per_notch = 0.1;

  void step(world& w) override {
    if (backdrop* layer = w.find_backdrop("layer_summer")) {
      layer->alpha = std::clamp(layer->alpha + fade_per_notch * sign(w.input.wheel()), 0.0, 1.0);
    }
  }
};

QUORBEL_OBJECT(tl_controller);

}  // namespace quorbel
