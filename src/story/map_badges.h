#pragma once

#include "engine/object.h"

// The little pictures beside a level's caption on the world maps. Each is made off screen, at
// an x of off_screen, and the map moves it across by its xpos every frame.

namespace quorbel {

struct game_globals;

inline constexpr double off_screen = -200;

// Drawn over the view at (xpos, ypos).
struct view_badge : object<view_badge> {
  void create(world& w) override;
  void end_step(world& w) override;
  void draw(const world& w, canvas& c) const override;
  void draw_overlay(const world& w, canvas& c) const override;

  double xpos = off_screen;
  double ypos = 0;
};

// Won, or still to win.
struct star_badge : object<star_badge, view_badge> {
  static void describe(kind<star_badge>& k);
};

// Finished, or finished in hard mode.
struct completed_badge : object<completed_badge, view_badge> {
  static void describe(kind<completed_badge>& k);
};

// A level's badges after its caption, `caption_width` wide: finished (or finished in hard mode)
// just past it once the level is, and the star, won or still to win, past that; a level without a
// star shows none. Badges that are not shown stay where they are.
void place_caption_badges(const game_globals& g, int level_number, double caption_width,
                          completed_badge& done, star_badge& won);

// The button of a prompt that the font has no glyph for, on the line of the prompts.
struct lb_icon : object<lb_icon> {
  static void describe(kind<lb_icon>& k);
  void create(world& w) override;
  void end_step(world& w) override;

  double xpos = off_screen;
};

// The prompts stand this far above the view's bottom edge.
inline constexpr double prompt_line_above = 36;

}  // namespace quorbel
