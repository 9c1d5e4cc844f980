#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object.h"

// The controller of every world-map room: it lays the borders and the star count, opens the
// screen, and keeps the weather and the backgrounds going. The map itself (the walker or the
// framed page) hides the texts once the player has chosen.

namespace quorbel {

struct star_count_star;
struct sea_light_fade;

// The stars that the two maps can win: fifty levels less the seven without one.
inline constexpr int map_stars = 43;

// A framed page of levels, which the controller waits for while it opens or turns.
struct map_page : object<map_page> {
  bool can_move = false;
};

struct overworld : object<overworld> {
  static constexpr font_id font = "cutscene_font_white"_font;

  static void describe(kind<overworld>& k);
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;
  void draw_step(world& w) override;
  void draw_overlay(const world& w, canvas& c) const override;

  enum class opening : std::uint8_t { wipe_from_right, wipe_from_left, blocks };

  bool hide_text = false;
  bool star_is_hidden = false;
  std::string stars_string;
  std::string right_text;  // the world's name, on the framed pages
  opening trans_in_type = opening::blocks;
  int clouds_pos = 0;
  int clouds_pacer = 0;
  handle<star_count_star> star_icon;
  point star_offset;  // from the view's corner
  handle<sea_light_fade> fade_actor;
};

// The caption of a framed page, or empty.
std::string world_caption(std::string_view room);

}  // namespace quorbel
