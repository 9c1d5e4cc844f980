/*
 * Shows one costume tile and the arrow above it, which is an object of its own. The tile's number
 * picks its sprites at creation; afterwards each end_step reads the globals again, so an unlock or
 * a change of character shows without the tile being told.
 */
#include "screens/costume.h"

#include <string>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "frame/costume_ids.h"
#include "frame/globals.h"

namespace quorbel {
namespace {

constexpr point arrow_offset{-16, -120};

}  // namespace

struct costumes_arrow : object<costumes_arrow, bobbing> {
  costumes_arrow() { reach = 16; }

  static void describe(kind<costumes_arrow>& k) { k.sprite("spr_costumes_arrow"_sprite); }
};
QUORBEL_OBJECT(costumes_arrow);

// Lights the middle of the view, where the chosen costume stands.
struct shop_spotlight : object<shop_spotlight, decor> {
  static void describe(kind<shop_spotlight>& k) { k.sprite("spr_shop_spotlight"_sprite); }

  void end_step(world& w) override { place(globals(w).screen().centre()); }
};
QUORBEL_OBJECT(shop_spotlight);

void costume::create(world& w) {
  // The number must be set by now and lie within costume_ids, or at() throws.
  const std::string picture = "spr_" + std::string(costume_ids.at(number)) + "_costume";
  sprite = sprite_named(picture);
  glow_ = sprite_named(picture + "_s");
  // A lower depth is nearer the viewer, so the arrow stands in front of the tile.
  arrow_ = w.create<costumes_arrow>(position() + arrow_offset, depth - 1);
}

void costume::end_step(world& w) {
  const game_globals& g = globals(w);
  shade = g.progress->costumes_unlocked.at(number) ? shading::normal : shading::grey;
  // Dereferenced unchecked, so the arrow has to live as long as the tile does.
  bobbing& arrow = *w.get(arrow_);
  // Follows x alone, because the arrow's y belongs to its bobbing.
  arrow.x = x + arrow_offset.x;
  arrow.visible = g.character == costume_ids.at(number);
}

void costume::draw(const world& /*w*/, canvas& c) const {
  // Drawn first, so that the glow lies behind the tile.
  if (selected) c.sprite(glow_, frame, position(), {.xscale = xscale, .yscale = yscale});
  draw_self(c);
}

QUORBEL_OBJECT(costume);

}  // namespace quorbel
