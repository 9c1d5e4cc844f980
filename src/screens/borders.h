#pragma once

#include "engine/object.h"

// The strips along the top and the bottom of a screen, on which its texts stand. They are made
// this far to the left of the view.

namespace quorbel {

inline constexpr double border_overhang = 100;

struct obdr_top : object<obdr_top> {
  static void describe(kind<obdr_top>& k);
};

// Each of the strips below is made at its offset from the view's corner, and keeps it.
struct obdr_bottom : object<obdr_bottom> {
  static void describe(kind<obdr_bottom>& k);
  void create(world& w) override;
  void end_step(world& w) override;

  point offset;
};

// A strip down the right of the view, as tall as the view, where a map room places one.
struct obdr_right : object<obdr_right> {
  static void describe(kind<obdr_right>& k);
  void create(world& w) override;
  void end_step(world& w) override;

  point offset;
};

// The corner piece that joins the top strip to the left of the view, where a map room places one.
struct obdr_corner_top_left : object<obdr_corner_top_left> {
  static void describe(kind<obdr_corner_top_left>& k);
  void create(world& w) override;
  void end_step(world& w) override;

  point offset;
};

}  // namespace quorbel
