/*
 * Moves a flood as two separate objects, a thin surface and a deep body, that share their travel
 * and drawing. Each one's create picks a themed sprite and then sets a mask across the room, and
 * draw works out the visible area from that mask. Neither object knows of the other, so they stay
 * together only if their paths and settings agree.
 */
#include "frame/globals.h"
#include "frame/layers.h"
#include "hazards/tiled.h"
#include "mechanics/crate_surroundings.h"
#include "mechanics/path_mover.h"
#include "mechanics/spare_settings.h"
#include "stage/themed.h"

namespace quorbel {

// A flood of the theme's liquid, as wide as the room wherever it is placed. It runs its path once.
template <class T, class Parent>
struct flood : travelling<T, Parent>, spare_settings {
  static constexpr double hard_factor = 0.9;

  static void describe(kind<T>& k) {
    k.area(tile_size, tile_size).depth(layers::ground + 1);
    path_mover::path_settings(k);
    spare_remote_settings(k);
  }

  path_style travel_style(const world& /*w*/) const override {
    return {.hard_factor = hard_factor, .end = path_style::ending::stop, .thud_rumbles = true};
  }

  void draw(const world& /*w*/, canvas& c) const override {
    rect area = masked_area(*this);
    // The mask leaves out the harmless top, which must still be seen. For the surface this adds
    // the 10 pixels back and starts the area at y again.
    area.height += this->mask.top;
    area.y = this->y;
    draw_tiled(c, area, this->sprite, this->sprite, this->frame);
  }

  void fill_room(const world& w, int safe_depth, int full_depth) {
    // The mask is relative to x: placed at 64 in a room 640 wide, it runs from -64 to 575, which
    // is 0 to 639 in the room.
    const int left = -round_nearest(this->x);
    this->mask = {left, safe_depth, left + w.room().width - 1, full_depth - 1};
  }
};

// The surface, one tile deep.
struct rising_water : flood<rising_water, rising_liquids> {
  static constexpr int harmless_waves = 10;  // pixels

  void create(world& w) override {
    flood::create(w);
    sprite = themed_sprite(w, "spr_liquid_top_");
    fill_room(w, harmless_waves, tile_size);
  }
};
QUORBEL_OBJECT(rising_water);

struct rising_water_bottom : flood<rising_water_bottom, hazards> {
  void create(world& w) override {
    flood::create(w);
    sprite = themed_sprite(w, "spr_liquid_");
    fill_room(w, 0, globals(w).screen_height + tile_size);
  }
};
QUORBEL_OBJECT(rising_water_bottom);

}  // namespace quorbel
