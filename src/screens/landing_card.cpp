/*
 * Presents today's stage on a card. The stage, its preview and the medal are settled once in
 * create, while the name and best time are looked up at each draw. A placing line is optional:
 * when shows_placing is set, the texts move up and the last row gives the placing in place of the
 * time.
 */
#include "screens/landing_card.h"

#include <array>

#include "engine/kind.h"
#include "frame/days.h"
#include "frame/globals.h"
#include "screens/daily_rules.h"
#include "screens/leaderboards.h"
#include "screens/lettering.h"
#include "screens/medals.h"
#include "screens/stage_preview.h"

namespace quorbel {
namespace {

// From the card's corner.
constexpr point preview_at{12, 12};
constexpr point medal_at{268, 96};
constexpr double name_left = 276;
constexpr double results_left = 330;
constexpr double name_top = 19;
// With a placing the name rises by 3 and both rows by 8.
constexpr double name_top_with_placing = 16;
constexpr std::array<double, 2> row_tops{64, 90};
constexpr std::array<double, 2> row_tops_with_placing{56, 82};

constexpr point preview_size{488, 264};
// The preview is made at 488 by 264 and drawn at half that, 244 by 132. From 12 it reaches to 256,
// which leaves a gap before the name at 276.
constexpr double preview_scale = 0.5;
// Medal pictures per room frame, for ten a second. At 60 frames a second the picture would change
// on every sixth frame.
constexpr double medal_rate = 10.0 / frames_per_second;
constexpr font_id font = "cutscene_font_white"_font;

// In the order of `medal`.
constexpr std::array medal_marks{"spr_pq_landing_medals_s"_sprite, "spr_pq_landing_medals_a"_sprite,
                                 "spr_pq_landing_medals_b"_sprite,
                                 "spr_pq_landing_medals_c"_sprite};

}  // namespace

void landing_card::describe(kind<landing_card>& k) { k.sprite("spr_pq_level_box"_sprite); }

void landing_card::create(world& w) {
  current_level = todays_stage(w);
  preview_ = preview_of_stage(w, current_level, preview_size);
  const std::optional<medal> won = best_medal_of(w, current_level);
  // The medal's value is the index into medal_marks, so the two orders must agree; a medal without
  // a mark would make at() throw. No medal has a sprite of its own.
  medal_ = won ? medal_marks.at(static_cast<std::size_t>(*won)) : "spr_pq_landing_no_medal"_sprite;
}

void landing_card::show_rank(int rank) {
  // Rank 12 becomes "_12 WORLDWIDE". The text is stored in any case, but drawn only while
  // shows_placing is set.
  placing =
      rank == placing_request::unranked ? "NOT RANKED" : "_" + std::to_string(rank) + " WORLDWIDE";
}

void landing_card::draw(const world& w, canvas& c) const {
  draw_self(c);
  c.picture(preview_, position() + preview_at, preview_scale);
  // Drawn after the preview so that the frame covers its edges.
  c.sprite("spr_pq_preview_frame"_sprite, 0, position() + preview_at);
  c.sprite(medal_, w.room_frame() * medal_rate, position() + medal_at);
  draw_texts(w, c);
}

void landing_card::draw_texts(const world& w, canvas& c) const {
  const std::string name = upper_case(day_of(current_level).level_name);
  const std::string best_time = best_time_string(w, current_level);
  draw_shadowed(c, name_font, name,
                position() + point{name_left, shows_placing ? name_top_with_placing : name_top});
  const auto [upper, lower] = shows_placing ? row_tops_with_placing : row_tops;
  // Without a placing the label takes the upper row and the time the lower. With one, label and
  // time share the upper row, which frees the gold lower row for the placing.
  c.text(font, shows_placing ? "BEST TIME: " + best_time : "BEST TIME:",
         position() + point{results_left, upper});
  c.text(font, shows_placing ? placing : best_time, position() + point{results_left, lower},
         {.tint = colours::gold});
}

QUORBEL_OBJECT(landing_card);

}  // namespace quorbel
