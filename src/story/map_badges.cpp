/*
 * Keeps small pictures at fixed places in the view while the camera moves. A badge takes the point
 * it was created at as (xpos, ypos), is put back there at the end of each step and draws itself in
 * the overlay pass, whereas lb_icon works out a room position from the camera.
 * place_caption_badges() writes new values only for badges that should show, so its caller must
 * first send them off screen.
 */
#include "story/map_badges.h"

#include <algorithm>
#include <vector>

#include "engine/kind.h"
#include "frame/days.h"
#include "frame/globals.h"

namespace quorbel {
namespace {

constexpr double completed_after_caption = 38;
constexpr double star_after_caption = 68;

bool listed(const std::vector<int>& list, int level) {
  return std::ranges::find(list, level) != list.end();
}

}  // namespace

void view_badge::create(world& /*w*/) {
  xpos = x;
  ypos = y;
}

void view_badge::end_step(world& /*w*/) { place({xpos, ypos}); }

// Left empty so that the badge shows in the overlay pass alone.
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

// After a caption 100 wide, a finished level has its badge at 138 and its star at 168. On an
// unfinished level the star takes the first slot, 138.
void place_caption_badges(const game_globals& g, int level_number, double caption_width,
                          completed_badge& done, star_badge& won) {
  const bool finished = level_number <= g.highest_level;
  if (finished) {
    done.xpos = completed_after_caption + caption_width;
    done.sprite = listed(g.progress->hard_list, level_number) ? "spr_hard_badge"_sprite
                                                              : "spr_completed_badge"_sprite;
  }
  if (std::ranges::find(no_stars_list, level_number) == no_stars_list.end()) {
    won.xpos = (finished ? star_after_caption : completed_after_caption) + caption_width;
    won.sprite = listed(g.progress->stars_list, level_number) ? "spr_star_badge"_sprite
                                                              : "spr_star_badge_empty"_sprite;
  }
}

QUORBEL_OBJECT(view_badge);
QUORBEL_OBJECT(star_badge);
QUORBEL_OBJECT(completed_badge);
QUORBEL_OBJECT(lb_icon);

}  // namespace quorbel
