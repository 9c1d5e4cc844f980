/*
 * Asks once for the player's placing, a few frames after creation, and shows it when an answer
 * tells. The creator has to set `lb_id` before `ask_timer` fires, 12 frames in. Until a rank is
 * known a blank is drawn, and `cheating` overrides both with an error.
 */
#include "screens/leaderboard_button.h"

#include "engine/kind.h"
#include "screens/lettering.h"

namespace quorbel {
namespace {

enum : timer_id { ask_timer };

constexpr int frames_for_post = 12;  // the score should reach the board before the question does
constexpr int call_limit = 10;

constexpr font_id font = "lb_font"_font;
constexpr point first_line{60, 2};
constexpr point second_line{60, 24};
constexpr point only_line{60, 10};
constexpr double line_width = 126;

}  // namespace

void leaderboard_button::describe(kind<leaderboard_button>& k) {
  k.sprite("spr_leaderboard_button"_sprite);
}

void leaderboard_button::create(world& /*w*/) {
  placing_.repeats_errors = true;
  timers.set(ask_timer, frames_for_post);
}

void leaderboard_button::on_timer(world& w, timer_id /*timer*/) {
  placing_.ask(w, lb_id, call_limit);
}

void leaderboard_button::on_answer(world& w, const answer& news) {
  greet_game_server(w, news);
  // `hear` gives nothing for answers that are not about the placing, and then the earlier rank is
  // kept. An answer of `unranked` does replace it and brings the blank back.
  rank = placing_.hear(w, news).value_or(rank);
}

void leaderboard_button::draw(const world& /*w*/, canvas& c) const {
  draw_self(c);
  const auto write = [&](std::string_view text, point offset) {
    c.text(font, text, position() + offset, {.scale = scale_to_fit(font, text, line_width)});
  };
  if (cheating) {
    write("ERROR", only_line);
  } else if (rank != placing_request::unranked) {
    write("#" + std::to_string(rank), first_line);
    write("WORLDWIDE", second_line);
  } else {
    c.sprite("spr_leaderboard_blank"_sprite, 0, position());
  }
}

QUORBEL_OBJECT(leaderboard_button);

}  // namespace quorbel
