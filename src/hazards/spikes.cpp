#include "engine/world.h"
#include "hazards/heading.h"
#include "hazards/tiled.h"
#include "stage/families.h"

namespace quorbel {

// Fixed spikes, any number of tiles long, rooted in the side of the cell that they face away from.
struct spikes : object<spikes, hazards> {
  static constexpr by_heading<sprite_id> looks{"spr_spikes_left"_sprite, "spr_spikes_right"_sprite,
                                               "spr_spikes_up"_sprite, "spr_spikes_down"_sprite};
  static constexpr int reach = 12;       // how far from the root they kill
  static constexpr int safe_margin = 4;  // at each end of a row

  heading facing = heading::up;

  static void describe(kind<spikes>& k) {
    k.area(tile_size, tile_size).sits(anchor::run);
    facing_setting(k, &spikes::facing);
  }

  // The stretch goes into the mask, so that the margins stay the same for a row of any length.
  void create(world& /*w*/) override {
    extent_ = {width(), height()};
    const int right = round_nearest(extent_.x) - 1;
    const int bottom = round_nearest(extent_.y) - 1;
    mask = by_heading<box>{{right - reach + 1, safe_margin, right, bottom - safe_margin},
                           {0, safe_margin, reach - 1, bottom - safe_margin},
                           {safe_margin, bottom - reach + 1, right - safe_margin, bottom},
                           {safe_margin, 0, right - safe_margin, reach - 1}}[facing];
    xscale = yscale = 1;
    sprite = looks[facing];
  }

  void draw(const world& /*w*/, canvas& c) const override {
    draw_tiled(c, {x, y, extent_.x, extent_.y}, sprite, sprite, frame);
  }

 private:
  point extent_;
};
QUORBEL_OBJECT(spikes);

}  // namespace quorbel
