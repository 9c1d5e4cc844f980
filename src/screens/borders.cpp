/*
 * Keeps border strips fixed to the view while the camera moves. The strips that follow it store
 * their position at creation as an offset, and add the view's corner to it at the end of each
 * step; obdr_top has no such code here.
 */
#include "screens/borders.h"

#include "engine/kind.h"
#include "frame/globals.h"

namespace quorbel {

void obdr_top::describe(kind<obdr_top>& k) { k.sprite("spr_obdr_top"_sprite); }

void obdr_bottom::describe(kind<obdr_bottom>& k) { k.sprite("spr_obdr_bottom"_sprite); }

void obdr_bottom::create(world& w) {
  // What was given as a position is really an offset, and must be saved before end_step overwrites
  // it.
  offset = position();
  // Covers the view and the overhang on both sides: a view 960 wide and a sprite 116 wide give
  // 1160 / 116 = 10.
  xscale = (globals(w).screen_width + 2 * border_overhang) / width();
  yscale = 2;
}

void obdr_bottom::end_step(world& w) { place(globals(w).screen().corner() + offset); }

void obdr_right::describe(kind<obdr_right>& k) { k.sprite("spr_obdr_right"_sprite); }

void obdr_right::create(world& w) {
  offset = position();
  yscale = globals(w).screen_height / height();
}

void obdr_right::end_step(world& w) { place(globals(w).screen().corner() + offset); }

void obdr_corner_top_left::describe(kind<obdr_corner_top_left>& k) {
  k.sprite("spr_obdr_corner_top_left"_sprite);
}

void obdr_corner_top_left::create(world& /*w*/) { offset = position(); }

void obdr_corner_top_left::end_step(world& w) { place(globals(w).screen().corner() + offset); }

QUORBEL_OBJECT(obdr_top);
QUORBEL_OBJECT(obdr_bottom);
QUORBEL_OBJECT(obdr_right);
QUORBEL_OBJECT(obdr_corner_top_left);

}  // namespace quorbel
