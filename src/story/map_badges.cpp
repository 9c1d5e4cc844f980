#include "story/map_badges.h"

#include "engine/kind.h"
#include "frame/globals.h"

namespace quorbel {

void view_badge::create(world& /*w*/) {
  xpos = x;
  ypos = y;
}

void view_badge::end_step(world& /*w*/) { place({xpos, ypos}); }

void view_badge::draw(const world& /*w*/, canvas& /*c*/) const {}

void view_badge::draw_overlay(const world& /*w*/, canvas& c) const { draw_self(c); }

void star_badge::describe(kind<star_badge>& k) { k.sprite("spr_star_badge_empty"_sprite); }

void completed_badge::describe(kind<completed_badge>& k) { k.sprite("spr_completed_badge"_sprite); }

void lb_icon::describe(kind<lb_icon>& k) { k.sprite("spr_lb_icon"_sprite); }

void lb_icon::create(world& /*w*/) { xpos = x; }

void lb_icon::end_step(world& w) {
  const game_globals& g = globals(w);
  place({g.camerax + xpos, g.cameray + g.screen_height - prompt_line_above});
}

QUORBEL_OBJECT(view_badge);
QUORBEL_OBJECT(star_badge);
QUORBEL_OBJECT(completed_badge);
QUORBEL_OBJECT(lb_icon);

}  // namespace quorbel
