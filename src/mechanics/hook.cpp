/*
 * Measures a hook's chain once, draws it link by link, and starts the hook along its path when the
 * hero touches it.
 */
#include "mechanics/hook.h"

#include "engine/world.h"
#include "mechanics/depths.h"
#include "mechanics/moving_platform.h"
#include "stage/hero_body.h"

namespace quorbel {

void hook::describe(kind<hook>& k) {
  k.sprite("spr_hook"_sprite).depth(behind_hero);
  path_settings(k);
  remote_settings(k);
  k.setting("no_chain", &hook::no_chain);
  k.contact(&hook::touch);
}

void hook::create(world& w) {
  travelling::create(w);
  if (no_chain) return;
  const auto next_link_fits = [&] {
    // With y at 3 tiles and nothing solid above, the links at 2 and 1 tiles fit and the one at 0
    // does not, so links ends at 2.
    const double top = y - (links + 1) * tile_size;
    return top > 0 && !w.solid_at(x, top);
  };
  while (next_link_fits()) ++links;
}

void hook::step(world& w) {
  if (touch_to_start && hero_stands_on(w, *this)) start_path(*this);
  // moving_vertically() reads its speed from the tracker, so the position is passed on every
  // frame.
  tracker.follow(position());
}

void hook::draw(const world& /*w*/, canvas& c) const {
  for (int link = 1; link <= links; ++link) {
    c.sprite("spr_hook_chain"_sprite, 0, {x, y - link * tile_size});
  }
  // The rotor is where a chain meets the ceiling: a hook that hangs without one has none.
  if (!no_chain) c.sprite("spr_hook_rotor"_sprite, frame, {x, y - links * tile_size});
  draw_self(c);
}

void hook::touch(world& /*w*/, hero_body& /*hero*/) { start_path(*this); }

QUORBEL_OBJECT(hook);

}  // namespace quorbel
