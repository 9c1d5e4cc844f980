#include "engine/kind.h"
#include "engine/world.h"
#include "frame/layers.h"
#include "hazards/tiled.h"
#include "mechanics/crate_surroundings.h"
#include "stage/themed.h"

namespace quorbel {

// A strip of the theme's deadly liquid, standing still. Strips stack into a pool.
struct hurt_area : object<hurt_area, still_liquids> {
  static constexpr int safe_depth = 10;  // the waves on the surface do no harm

  static void describe(kind<hurt_area>& k) {
    k.area(tile_size, tile_size).sits(anchor::run).depth(layers::ground + 1);
  }

  void create(world& w) override {
    sprite = themed_sprite(w, "spr_liquid_");
    top_ = sprite;
  }

  void room_started(world& w) override {
    if (!open_above(w)) return;
    top_ = themed_sprite(w, "spr_liquid_top_");
    mask.top = round_nearest(safe_depth / yscale);
  }

  void draw(const world& /*w*/, canvas& c) const override {
    draw_tiled(c, area_of(*this), top_, sprite, frame);
  }

 private:
  bool open_above(world& w) const {
    for (double along = tile_size / 2.0; along < width(); along += tile_size) {
      const point above{x + along, y - 1};
      if (!w.solid_at(above.x, above.y) && w.first_at<hurt_area>(above) == nullptr) return true;
    }
    return false;
  }

  sprite_id top_;
};
QUORBEL_OBJECT(hurt_area);

}  // namespace quorbel
