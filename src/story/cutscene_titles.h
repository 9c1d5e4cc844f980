#pragma once

#include <string_view>

#include "engine/object.h"

namespace quorbel {

// A card that slides in over a cinema bar, just far enough to show its text.
struct cutscene_titles : object<cutscene_titles> {
  void slide_in(world& w) const { slide(w, inward); }
  void slide_out(world& w) const { slide(w, -inward); }

  void draw(const world& w, canvas& c) const override;

  std::string_view text;

 protected:
  int inward = 1;

 private:
  void slide(world& w, int way) const;
};

// If the room opens a world, its number comes in on the top bar and its name on the bottom one,
// whose top edge is at `bottom_bar_y`.
void show_world_titles(world& w, double bottom_bar_y);

}  // namespace quorbel
