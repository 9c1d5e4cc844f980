/*
 * Picks each level button's look from the player's progress and draws the tags, badges, arrows and
 * switches around it. refresh_level_button does the choosing: it sets the sprite and, the first
 * time it can, makes the badges and the time tag, so `level_number` must be set before it runs.
 * draw then reads that sprite to decide whether a number is shown and how low it sits. Star badges
 * and arrows keep themselves moving with a timer that sets itself again. Tags, switches and the
 * total test the globals when drawn, so they may exist unseen.
 */
#include "story/level_button.h"

#include <algorithm>
#include <array>

#include "engine/kind.h"
#include "engine/text.h"
#include "engine/world.h"
#include "frame/days.h"
#include "frame/globals.h"
#include "screens/menu_input.h"
#include "story/overworld_nodes.h"

namespace quorbel {
namespace {

constexpr font_id number_font = "font_dialog"_font;
constexpr font_id tag_font = "font_tiny"_font;
constexpr font_id label_font = "cutscene_font_white"_font;
constexpr double number_below_top = 20;
constexpr double pressed_number_below_top = 28;
constexpr double nineteen_nudge = 4;
constexpr point badge_left{-12, -44};
constexpr point badge_right{12, -44};
constexpr int badge_depth = -6;
constexpr point tag_text{12, 2};
constexpr point label_text{24, 0};
constexpr double bob = 4;
constexpr double bob_frames = 24;
// A bob of 24 frames every 30 leaves six frames of rest at either end.
constexpr int bob_every = 30;
constexpr double sway = 16;
constexpr int sway_every = 30;

bool listed(const std::vector<int>& list, int level) {
  return std::ranges::find(list, level) != list.end();
}

enum : timer_id { first_move, next_move };

}  // namespace

void level_button::describe(kind<level_button>& k) {
  k.sprite("spr_level_button_normal2"_sprite).depth(-4);
}

// Placed by its corner, it stands by its centre from now on.
void level_button::create(world& /*w*/) {
  // Badges and the tag are placed from this shifted position, so their offsets count from the
  // middle of the button.
  place(position() + point{width() / 2 - 2, height() / 2 - 2});
}

void level_button::refresh_level_button(world& w) {
  const game_globals& g = globals(w);
  boss_level = is_boss_level(level_number);
  // The level just past `highest_level` is open too: with 9, level 10 can be played and 11 is
  // locked.
  const bool open = level_number <= g.highest_level + 1;
  if (!open) {
    sprite = "spr_level_button_locked_light"_sprite;
  } else if (selected && !playing_by_touch(w)) {
    sprite = boss_level ? "spr_level_button_normal_boss"_sprite : "spr_level_button_normal"_sprite;
  } else {
    sprite =
        boss_level ? "spr_level_button_normal2_boss"_sprite : "spr_level_button_normal2"_sprite;
  }
  // The exchange stands last so that `badges_done` is set only when the badges are really made. A
  // button refreshed while locked can still get them once it opens.
  if (g.mobile && open && !std::exchange(badges_done, true)) {
    if (level_number <= g.highest_level) {
      w.create<mob_completed_badge>(position() + badge_right, badge_depth);
    }
    // A level without a star gets the empty badge, unless it is in `no_stars_list`; then the left
    // side stays bare.
    if (listed(g.progress->stars_list, level_number)) {
      w.create<mob_star_badge>(position() + badge_left, badge_depth);
    } else if (std::ranges::find(no_stars_list, level_number) == no_stars_list.end()) {
      w.create<mob_star_badge_empty>(position() + badge_left, badge_depth);
    }
  }
  if (!tag.assigned()) {
    const double half = width() / 2;
    timer_wrap& made = w.create<timer_wrap>(position() + point{-(10 + half), 40 - half}, depth - 1);
    made.level_number = level_number;
    // A new tag stands at level 1, so its number has to be set before the time is looked up.
    made.load_button_best_time(w);
    tag = made;
  }
}

void level_button::draw(const world& /*w*/, canvas& c) const {
  draw_self(c);
  if (boss_level) return;
  double below = 0;
  // The look decides the number's height: 20 below the top normally, 28 when pressed, so it sinks
  // eight pixels with the button. A locked look shows none.
  if (sprite == "spr_level_button_normal"_sprite || sprite == "spr_level_button_normal2"_sprite) {
    below = number_below_top;
  } else if (sprite == "spr_level_button_down"_sprite) {
    below = pressed_number_below_top;
  } else {
    return;
  }
  const std::string number = std::to_string(level_number);
  const double nudge = level_number == 19 ? nineteen_nudge : 0;
  const double top = bounds().top;
  c.text(number_font, number, {x - text_width(number_font, number) / 2 - nudge, top + below});
}

void timer_wrap::describe(kind<timer_wrap>& k) { k.sprite("spr_timer_wrap"_sprite); }

void timer_wrap::load_button_best_time(world& w) {
  // Indexed by the level number itself, not from zero for level 1; at() throws if there is no such
  // entry.
  time = globals(w).progress->best_times.at(static_cast<std::size_t>(level_number));
}

// The tiny font has no point: the hundredths follow a colon.
void timer_wrap::draw(const world& w, canvas& c) const {
  if (!globals(w).timer_mode || !globals(w).mobile) return;
  draw_self(c);
  std::string shown = time;
  std::ranges::replace(shown, '.', ':');
  c.text(tag_font, shown, position() + tag_text);
}

void mob_star_badge::describe(kind<mob_star_badge>& k) { k.sprite("spr_mob_star_badge"_sprite); }

void mob_star_badge::create(world& /*w*/) { timers.set(first_move, 6); }

void mob_star_badge::on_timer(world& w, timer_id /*timer*/) {
  // Each move undoes the one before: four pixels down, then four up, so the badge never wanders
  // from its place.
  w.tweens.move_by(*this, {0, going_down ? bob : -bob}, bob_frames, curve::quad_in_out);
  going_down = !going_down;
  timers.set(next_move, bob_every);
}

void mob_star_badge_empty::describe(kind<mob_star_badge_empty>& k) {
  k.sprite("spr_mob_star_badge_empty"_sprite);
}

void mob_completed_badge::describe(kind<mob_completed_badge>& k) {
  k.sprite("spr_mob_completed_badge"_sprite);
}

void prev_arrow::describe(kind<prev_arrow>& k) { k.sprite("spr_prev_arrow"_sprite); }

void prev_arrow::create(world& /*w*/) { timers.set(first_move, 1); }

void prev_arrow::on_timer(world& w, timer_id /*timer*/) {
  // The first sway goes by the starting `lean`, 16 pixels left here, and the next brings the arrow
  // back.
  w.tweens.move_by(*this, {lean, 0}, bob_frames, curve::quad_in_out);
  lean = -lean;
  timers.set(next_move, sway_every);
}

void next_arrow::describe(kind<next_arrow>& k) { k.sprite("spr_next_arrow"_sprite); }

void next_arrow::create(world& w) {
  // Only the starting direction differs from the other arrow. It must be set before the first
  // timer fires.
  lean = sway;
  prev_arrow::create(w);
}

void time_button::describe(kind<time_button>& k) { k.sprite("spr_time_button_off"_sprite); }

void time_button::draw(const world& w, canvas& c) const {
  // light_frame repeats this test before it accepts a touch, so the two limits must change
  // together.
  if (globals(w).highest_level >= 50) draw_self(c);
}

void panic_button::describe(kind<panic_button>& k) { k.sprite("spr_panic_button_off"_sprite); }

void panic_button::draw(const world& w, canvas& c) const {
  // Here too light_frame makes the same test for touches.
  if (globals(w).possum_mode_unlocked) draw_self(c);
}

void total_time::describe(kind<total_time>& k) { k.sprite("spr_total_time"_sprite); }

void total_time::draw(const world& w, canvas& c) const {
  if (!globals(w).timer_mode) return;
  draw_self(c);
  c.text(label_font, total_time_string, position() + label_text);
}

QUORBEL_OBJECT(level_button);
QUORBEL_OBJECT(timer_wrap);
QUORBEL_OBJECT(mob_star_badge);
QUORBEL_OBJECT(mob_star_badge_empty);
QUORBEL_OBJECT(mob_completed_badge);
QUORBEL_OBJECT(prev_arrow);
QUORBEL_OBJECT(next_arrow);
QUORBEL_OBJECT(time_button);
QUORBEL_OBJECT(panic_button);
QUORBEL_OBJECT(total_time);

}  // namespace quorbel
