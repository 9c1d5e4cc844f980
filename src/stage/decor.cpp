#include "stage/decor.h"

#include <string>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "stage/hovering.h"
#include "stage/themed.h"

namespace quorbel {

QUORBEL_OBJECT(decor);

// A piece of the theme's scenery, standing behind the action.
struct prop : object<prop, decor> {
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

// A tree with a second picture for the alternate palette.
template <class T, sprite_id Normal, sprite_id Alternate>
struct tree : object<T, decor> {
  static void describe(kind<T>& k) { k.sprite(Normal).sits(anchor::floor).depth(layers::props); }

  void create(world& w) override {
    if (globals(w).alt_pal) this->sprite = Alternate;
  }
};

struct swamp_tree : tree<swamp_tree, "spr_swamp_tree"_sprite, "spr_swamp_tree_alt"_sprite> {};
struct swamp_tree_2 : tree<swamp_tree_2, "spr_swamp_tree2"_sprite, "spr_swamp_tree2_alt"_sprite> {};
struct meadow_tree : tree<meadow_tree, "spr_meadow_tree"_sprite, "spr_meadow_tree_alt"_sprite> {};
struct meadow_tree_2
    : tree<meadow_tree_2, "spr_meadow_tree2"_sprite, "spr_meadow_tree2_alt"_sprite> {};
QUORBEL_OBJECT(swamp_tree);
QUORBEL_OBJECT(swamp_tree_2);
QUORBEL_OBJECT(meadow_tree);
QUORBEL_OBJECT(meadow_tree_2);

// Its lid lies over its box. Lower chests stand in front of higher ones, all among the scenery.
struct chest : object<chest, decor> {
  static constexpr double box_drop = 16;

  static void describe(kind<chest>& k) { k.sprite("spr_chest"_sprite); }

  void create(world& /*w*/) override { depth = layers::props - round_down(y / tile_size); }

  void draw(const world& /*w*/, canvas& c) const override {
    c.sprite(sprite, 1, {x, y + box_drop});
    c.sprite(sprite, 0, position());
  }
};
QUORBEL_OBJECT(chest);

struct floating_table_l : hovering<floating_table_l, decor> {
  floating_table_l() { hover_distance = 4; }

  static void describe(kind<floating_table_l>& k) {
    k.sprite("spr_floating_table_l"_sprite).depth(layers::props);
  }
};
QUORBEL_OBJECT(floating_table_l);

// So far away that they keep their place in the view.
struct space_planets : object<space_planets, decor> {
  static void describe(kind<space_planets>& k) {
    k.sprite("spr_space_planets"_sprite).depth(layers::props + 1);
  }

  void end_step(world& w) override { place(globals(w).screen().centre()); }
};
QUORBEL_OBJECT(space_planets);

}  // namespace quorbel
