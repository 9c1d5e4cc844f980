/*
 * Runs the costume shop: a row of tiles slides past a fixed middle, and the costume there can be
 * unlocked with stars or worn. browse moves costume_position and starts the slide; when
 * settle_timer runs out, refresh_costume_info works out what the texts say and what confirming
 * does. Until then described_ and offer_ still belong to the costume before, so confirm changes
 * nothing while moving() is true. button_pressed_ locks confirming and going back, but not
 * browsing.
 */
#include "screens/pq_costumes.h"

#include <algorithm>

#include "engine/kind.h"
#include "engine/text.h"
#include "frame/achievements.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/prompts.h"
#include "frame/rumble.h"
#include "frame/saving.h"
#include "frame/sounds.h"
#include "screens/borders.h"
#include "screens/lettering.h"
#include "screens/menu_button.h"
#include "screens/menu_input.h"
#include "screens/room_changes.h"
#include "screens/screen_cameras.h"
#include "stage/effects.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

enum : timer_id { text_timer, settle_timer, repeat_timer, rearm_timer };

// In the order of costume_ids.
constexpr std::array<std::string_view, costume_ids.size()> costume_names{
    "PIBBET",         "GRUMBLEBUN JR",     "FLIMBO",     "AUNT CARROT", "CURSED PIBBET",
    "WOBBET JR",      "POCKET THE POSSUM", "GRANPIBBET", "ZORVAN",      "COUSIN PEANUT",
    "UNCLE PINEAPPLE"};

constexpr int costume_count = costume_ids.size();
constexpr int price = 10;
constexpr int frames_to_text = 60;
constexpr int slide_frames = 18;
// Longer than the slide, so the texts change once the row has stopped.
constexpr double slide_settle_frames = 19.2;
// Longer than the settling, or the repeat would come while moving() is true and be refused.
constexpr double repeat_frames = 20.4;
constexpr int change_frames = 18;
constexpr int rearm_frames = 48;
constexpr double stick_threshold = 0.4;
constexpr double pop_scale = 1.4;
constexpr double puff_reach = 64;

// From the view's edges.
constexpr double top_border_above = 12;
constexpr double bottom_border_height = 86;
constexpr double arrow_inset = 64;
constexpr point use_button_inset{208, 64};
constexpr point back_button_at{16, 16};

int held_way(const world& w, const touch_button& previous, const touch_button& next) {
  const int pad = globals(w).playing_index;
  const auto holds = [&](int way, pad_button button, key arrow, key letter) {
    // way turns the stick's sign: with x at -0.6, left tests -1 * -0.6 = 0.6 against 0.4.
    return way * w.input.stick(pad).x > stick_threshold || w.input.held(pad, button) ||
           w.input.held(arrow) || w.input.held(letter);
  };
  // Right is tested first and wins when both are held.
  if (holds(1, pad_button::right, key::right, key::d) || next.held(w)) return 1;
  return holds(-1, pad_button::left, key::left, key::a) || previous.held(w) ? -1 : 0;
}

}  // namespace

void pq_costumes::describe(kind<pq_costumes>& k) { k.depth(layers::text); }

void pq_costumes::create(world& w) {
  open_side_room(w);
  stop_rumble(w);
  const game_globals& g = globals(w);
  const point middle{g.screen_width / 2.0, g.screen_height / 2.0};
  w.create<overworld_camera>(middle, depth);
  w.create<obdr_top>({-border_overhang, -top_border_above}, depth + 1);
  w.create<obdr_bottom>({-border_overhang, g.screen_height - bottom_border_height}, depth + 1);

  const auto worn = std::ranges::find(costume_ids, g.character);
  // A character that is not in the list starts the shop at the first tile.
  costume_position = worn == costume_ids.end() ? 0 : static_cast<int>(worn - costume_ids.begin());
  space_size_ = g.screen_width / 4.0;
  // Tile n stands at x + n * space_size_, so this puts the worn one in the middle: on a screen 960
  // wide, wearing number 2 starts the row at 480 - 2 * 240 = 0. The arrow buttons take their
  // height from y, so this comes before add_buttons.
  place(middle - point{costume_position * space_size_, 0});
  for (int number = 0; number < costume_count; ++number) {
    tiles_.at(number) = w.create<costume>(position(), layers::instances,
                                          [&](costume& tile) { tile.number = number; });
  }
  add_buttons(w);
  // Sets up the use button, which must exist by now.
  refresh_costume_info(w);
  timers.set(text_timer, frames_to_text);
}

void pq_costumes::add_buttons(world& w) {
  const rect view = globals(w).screen();
  prev_button_ = add_touch_button(w, "spr_previous_button"_sprite, {arrow_inset, y}, depth);
  next_button_ =
      add_touch_button(w, "spr_next_button"_sprite, {view.right() - arrow_inset, y}, depth);
  use_button_ = add_touch_button(w, "spr_use_button"_sprite,
                                 point{view.right(), view.bottom()} - use_button_inset, depth);
  back_button_ = add_touch_button(w, "spr_small_home_button"_sprite, back_button_at, depth);
}

void pq_costumes::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case text_timer: show_text_ = true; break;
    case settle_timer: refresh_costume_info(w); break;
    case repeat_timer: show_neighbour(w); break;
    default: button_pressed_ = false;
  }
}

void pq_costumes::step(world& w) {
  browse(w);
  touch_button& use = *w.get(use_button_);
  use.show_down(use.held(w));
  if (button_pressed_) return;
  if (dismiss_pressed(w) || w.get(back_button_)->held(w)) {
    go_back(w);
  } else if (confirm_pressed(w) || use.held(w)) {
    confirm(w);
  }
}

void pq_costumes::end_step(world& w) {
  for (costume& tile : w.all<costume>()) {
    tile.x = x + tile.number * space_size_;
    tile.selected = tile.number == costume_position;
  }
}

// --- Browsing ---

bool pq_costumes::moving() const { return timers.running(settle_timer); }

void pq_costumes::browse(world& w) {
  touch_button& previous = *w.get(prev_button_);
  touch_button& next = *w.get(next_button_);
  previous.show_down(previous.held(w));
  next.show_down(next.held(w));

  const int way = held_way(w, previous, next);
  // Only a change of direction acts here; one that stays held is carried on by repeat_timer.
  if (way == held_way_) return;
  held_way_ = way;
  timers.cancel(repeat_timer);
  if (way != 0) show_neighbour(w);
}

void pq_costumes::show_neighbour(world& w) {
  // Set before the tests, so that a move refused in mid-slide or at an end of the row is tried
  // again while the direction is held.
  timers.set(repeat_timer, repeat_frames);
  const int neighbour = costume_position + held_way_;
  if (moving() || neighbour < 0 || neighbour >= costume_count) return;
  costume_position = neighbour;
  // The row moves against the cursor: one step to the right takes it a quarter of the screen to
  // the left.
  w.tweens.move_by(*this, {-held_way_ * space_size_, 0}, slide_frames, curve::back_out);
  play_sound(w, "snd_select"_sound);
  timers.set(settle_timer, slide_settle_frames);
}

void pq_costumes::refresh_costume_info(world& w) {
  const game_globals& g = globals(w);
  described_ = costume_position;
  // Tested before the unlocked list, or an unlocked costume already worn would be offered for use.
  if (g.character == costume_ids.at(described_)) {
    offer_ = offer::worn;
  } else if (g.progress->costumes_unlocked.at(described_)) {
    offer_ = offer::use;
  } else {
    // Ten stars are enough; nine are too few.
    offer_ = g.stars_got < price ? offer::too_dear : offer::unlock;
  }
  touch_button& use = *w.get(use_button_);
  // Where this button is hidden, draw writes the offer as text.
  use.visible = g.mobile && offers_action();
  use.sprite = offer_ == offer::unlock ? "spr_unlock_button"_sprite : "spr_use_button"_sprite;
}

// --- Buying and wearing ---

void pq_costumes::confirm(world& w) {
  // The lock is set even when a slide makes the press count for nothing, so a button held down
  // tries again only after rearm_frames.
  button_pressed_ = true;
  timers.set(rearm_timer, rearm_frames);
  if (moving()) return;
  // After unlocking, the refresh has turned the offer into worn, so the second test does not put
  // the costume on again.
  if (offer_ == offer::unlock) unlock_costume(w);
  if (offer_ == offer::use) wear_costume(w);
}

void pq_costumes::unlock_costume(world& w) {
  globals(w).progress.edit().costumes_unlocked.at(costume_position) = true;
  // The unlock offer is made only with at least the price in hand. Both changes come before
  // put_on, which saves the game.
  globals(w).stars_got -= price;
  put_on(w);
  refresh_costume_info(w);

  w.create<white_flash>({}, layers::front_top);
  play_sound(w, "snd_star_get"_sound);
  puff_burst(w, w.get(tiles_.at(costume_position))->position(), puff_reach,
             {"spr_puff_star"_sprite, layers::instances});
}

void pq_costumes::wear_costume(world& w) {
  put_on(w);
  play_sound(w, "snd_bounce"_sound);
  const std::string_view id = costume_ids.at(costume_position);
  if (id == "zorvan") unlock_achievement(w, achievement::zorvan);
  if (id == "flimbo") unlock_achievement(w, achievement::flimbo);
  if (id == "pposs") unlock_achievement(w, achievement::possum);
}

void pq_costumes::put_on(world& w) {
  globals(w).character = costume_ids.at(costume_position);
  save_game(w);
  play_rumble(w, rumble::star);
  pop(w, *w.get(tiles_.at(costume_position)), pop_scale);
  // Shares the slide's timer: for these 18 frames moving() is true, which holds back browsing and
  // confirming, and at their end the offer is worked out anew.
  timers.set(settle_timer, change_frames);
}

void pq_costumes::go_back(world& w) {
  // No rearm_timer is set here, so this lock is not lifted again before the room is left.
  button_pressed_ = true;
  show_text_ = false;
  touch_button& back = *w.get(back_button_);
  back.show_down(back.held(w));
  // Without this, leaving within the first 60 frames would let the texts come up on the way out.
  timers.cancel(text_timer);
  leave_room(w, way_out::back);
}

// --- Drawing ---

std::string pq_costumes::offer_text(const world& w) const {
  std::string unlock = "UNLOCK @ " + std::to_string(price);
  switch (offer_) {
    case offer::too_dear: return unlock;
    case offer::unlock: return prompt_or_fallback(w, prompt_action::confirm, unlock);
    case offer::use: return prompt_or_fallback(w, prompt_action::confirm, "USE");
    case offer::worn: break;
  }
  return "; USING";
}

void pq_costumes::draw(const world& w, canvas& c) const {
  if (!show_text_) return;
  constexpr font_id font = "cutscene_font_white"_font;
  constexpr double margin = 16;
  constexpr double title_middle = 12;
  const game_globals& g = globals(w);
  const rect& view = c.view();
  const double top = view.y + 30;
  const double bottom = view.bottom() - 54;

  constexpr std::string_view title = "COSTUMES";
  c.text(font, title, {view.centre().x, top}, {.across = align::centre});
  draw_sprigs(c, {view.centre().x, top + title_middle}, text_width(font, title));
  c.text(font, "@ " + std::to_string(g.stars_got), {view.right() - margin, top},
         {.across = align::end});
  // Uses described_ and not costume_position, so the name changes only when the slide has settled.
  c.text(font, costume_names.at(described_), {view.centre().x, bottom}, {.across = align::centre});
  if (!g.mobile) {
    c.text(font, prompt_or_fallback(w, prompt_action::back, "BACK"), {view.x + margin, top});
  }
  if (!g.mobile || !offers_action()) {
    c.text(offer_ == offer::too_dear ? "cutscene_font_grey"_font : font, offer_text(w),
           {view.right() - margin, bottom}, {.across = align::end});
  }
}

QUORBEL_OBJECT(pq_costumes);

}  // namespace quorbel
