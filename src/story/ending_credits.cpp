#include <string>

#include "engine/kind.h"
#include "engine/text.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/units.h"
#include "platform/platform.h"
#include "story/ending.h"

namespace quorbel {
namespace {

constexpr double roll_at = 78;
constexpr double check_period = 30;
constexpr double letter_gap = 6;  // frames between one letter's move and the next
constexpr double fly_frames = 24;
constexpr double line_drop = 3;

constexpr font_id title_font = "cutscene_font_green"_font;
constexpr font_id name_font = "cutscene_font_shadow"_font;

// One character of the credits. Its position is in the view, so it stays put while the camera
// climbs; it sinks a little while it stands, then flies up out of the view.
struct area_clear_letter : object<area_clear_letter> {
  enum : timer_id { leave_timer, gone_timer };

  static constexpr double leave_at = 270;
  static constexpr double gone_at = 420;
  static constexpr double sinking = units(0.3);

  void create(world& /*w*/) override {
    timers.set(leave_timer, leave_at);
    timers.set(gone_timer, gone_at);
  }

  void on_timer(world& w, timer_id timer) override {
    if (timer == gone_timer) return w.remove(*this);
    const double rise = globals(w).screen_height;
    w.tweens.move_by(*this, {0, -rise}, fly_frames, curve::quad_in_out, delay);
  }

  void end_step(world& /*w*/) override { vspeed = sinking; }

  void draw(const world& w, canvas& c) const override {
    const game_globals& g = globals(w);
    c.text(white ? title_font : name_font, letter, {x + g.camerax, y + g.cameray});
  }

  std::string letter = "T";
  bool white = false;
  double target_pos = 0;
  double delay = 0;
};

}  // namespace

void ending_credits::create(world& /*w*/) {
  timers.set(check_timer, check_period);
  timers.set(roll_timer, roll_at);
  fill_credits();
}

void ending_credits::add_credit(const std::string& title, const std::string& name) {
  credits_titles.push_back(title);
  credits.push_back(name);
}

void ending_credits::on_timer(world& w, timer_id timer) {
  if (timer == roll_timer) return start_roll(w);
  timers.set(check_timer, check_period);
  const bool more = credits_item_count < static_cast<int>(credits.size());
  if (can_show_credits && more && pair_gone(w)) show_next_credit(w);
}

void ending_credits::start_roll(world& w) {
  can_show_credits = true;
  text_y = roll_height(w);
  devices(w).log().write("START!");
}

void ending_credits::show_next_credit(world& w) {
  const int shown = credits_item_count++;
  spawn_line(w, credits.at(shown), false);
  spawn_line(w, credits_titles.at(shown), true);
}

// Centred, each character at the sum of the widths before it, measured in its own font.
void ending_credits::spawn_line(world& w, const std::string& line, bool white) {
  const font_id font = white ? title_font : name_font;
  const line_style from = style(w);
  const double place_y = text_y + line_drop - (white ? from.title_rise : 0);
  const double start_y = from.start.y < 0 ? place_y : from.start.y;
  double total = 0;
  for (std::size_t i = 0; i < line.size(); ++i) total += text_width(font, line.substr(i, 1));
  double before = (globals(w).screen_width - total) / 2;
  for (std::size_t i = 0; i < line.size(); ++i) {
    devices(w).log().write(line.substr(i, 1));
    auto& letter = w.create<area_clear_letter>({from.start.x, start_y}, layers::text);
    letter.letter = line.substr(i, 1);
    letter.white = white;
    letter.target_pos = before;
    letter.delay = static_cast<double>(i) * letter_gap;
    const point place{letter.target_pos, from.only_sideways ? start_y : place_y};
    w.tweens.move_to(letter, place, fly_frames, curve::quad_in_out, letter.delay);
    before += text_width(font, letter.letter);
  }
}

// Whether any letter of the credits is still in sight below the top edge, or left of the right
// edge: the two tests by which the controllers wait for a pair to go.
bool credit_letter_below_top(const world& w) {
  for (const area_clear_letter& letter : w.all<area_clear_letter>()) {
    if (letter.y > 0) return true;
  }
  return false;
}

bool credit_letter_left_of_edge(const world& w) {
  const double edge = globals(w).screen_width;
  for (const area_clear_letter& letter : w.all<area_clear_letter>()) {
    if (letter.x < edge) return true;
  }
  return false;
}

QUORBEL_OBJECT(area_clear_letter);
QUORBEL_OBJECT(ending_credits);

}  // namespace quorbel
