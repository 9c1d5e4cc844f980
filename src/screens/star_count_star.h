#pragma once

#include "engine/object.h"

namespace quorbel {

// A star beside the number of stars that can be spent. Its position is the star's centre.
struct star_count_star : object<star_count_star> {
  static constexpr font_id font = "cutscene_font_black"_font;

  static void describe(kind<star_count_star>& k);
  void create(world& w) override;
  void draw(const world& w, canvas& c) const override;

  // A new star has arrived. Until then the count stays as it was at creation.
  void play_star_burst(world& w);

  int show_number = 0;
  bool hide = false;        // the star alone; its number stays
  bool count_shown = true;  // the world maps write their own count beside it
};

}  // namespace quorbel
