/*
 * Judges the finished run once, in create, and builds the medal, the buttons and the texts from
 * that result. The medal and the buttons are objects of their own, so carry records their offsets
 * and end_step puts them back in place as the panel moves. Keys and touches meet in activate,
 * which goes on only if takes_input allows it and then sets button_pressed. Timers drive the
 * flashing, the star, a second save and the rearming after a share.
 */
#include "screens/pq_stage_complete_inner.h"

#include "engine/kind.h"
#include "frame/days.h"
#include "frame/globals.h"
#include "frame/rumble.h"
#include "frame/saving.h"
#include "frame/sounds.h"
#include "frame/stage_number.h"
#include "platform/phone.h"
#include "platform/platform.h"
#include "screens/lb_message.h"
#include "screens/leaderboard_button.h"
#include "screens/lettering.h"
#include "screens/menu_input.h"
#include "screens/pq_complete_stars.h"
#include "screens/pq_medal.h"
#include "screens/pq_streak.h"
#include "screens/room_changes.h"
#include "stage/stage_logic.h"

namespace quorbel {
namespace {

constexpr int flash_frames = 18;
constexpr int frames_to_star = 24;
constexpr int frames_to_second_save = 90;
constexpr int share_frames = 12;
constexpr double streak_tab_top = 24;
constexpr double unavailable_alpha = 0.3;

// From the panel's top-left corner.
constexpr point name_at{216, 34};
constexpr double name_width = 372;
constexpr point medal_at{92, 116};
constexpr point medal_list_at{16, 196};
constexpr point first_medal_time_at{51, 199};
constexpr double medal_time_scale = 0.85;
constexpr double medal_time_pitch = 28;
constexpr point time_at{297, 116};
constexpr point best_below_time{0, 34};
constexpr double time_width = 216;
// With a leaderboard button, the time moves from 116 up to 90 and the best time from 150 to 124,
// which leaves room for the placing at 145.
constexpr double times_raised_by_placing = 26;
constexpr point placing_at{195, 145};
constexpr point home_at{297, 236};
// Home moves right from 297 on mobile, to make room for the share button beside it.
constexpr point small_home_at{328, 236};
constexpr point share_at{203, 236};
constexpr point restart_at{297, 293};

// In the order of `medal`: marks the medals that the best time has earned.
constexpr std::array strikes = {"spr_pq_strikes_star"_sprite, "spr_pq_strikes_gold"_sprite,
                                "spr_pq_strikes_silver"_sprite, "spr_pq_strikes"_sprite};
constexpr double strikes_alpha = 0.5;

}  // namespace

void pq_stage_complete_inner::create(world& w) {
  // The room must still hold its stage_logic when the panel is made, as the time is read from it
  // here.
  const stage_logic& stage = *w.first<stage_logic>();
  // Comes first, because the medal, the buttons, the streak tab and the timers below all depend on
  // the result.
  run = judge_run(w, stage_number(w), stage.total_in_hundreths(), stage.time_string());

  carry(w.create<pq_medal>(position() + medal_at, depth - 1,
                           [&](pq_medal& won) { won.prize = run.medal_got; }));
  add_buttons(w);
  add_streak_tab(w, run.stage, streak_tab_top, depth - 1);

  // After a first star the buttons stay locked until the send_star timer, 24 frames later, has
  // sent the star and unlocked them.
  can_press_buttons = !run.first_star;
  if (run.first_star) {
    add_star_banner(w, depth - 1);
    timers.set(send_star, frames_to_star);
  }
  if (run.new_best) timers.set(save_again, frames_to_second_save);
  timers.set(toggle_flash, flash_frames);
}

// Stores the offset between the thing and the panel as they stand now, so place the thing relative
// to the panel before calling this.
instance& pq_stage_complete_inner::carry(instance& thing) {
  pieces_.push_back({thing, thing.position() - position()});
  return thing;
}

menu_button& pq_stage_complete_inner::add_button(world& w, item which, sprite_id picture,
                                                 point offset) {
  auto& button = w.create<menu_button>(position() + offset, depth - 1);
  button.sprite = picture;
  // Share is drawn as selected all the time, since the arrows never reach it.
  button.selected = which == selected_button || which == share;
  buttons.at(which) = carry(button);
  return button;
}

void pq_stage_complete_inner::add_buttons(world& w) {
  // Once the day is over the run can't be restarted, so the selection starts on home.
  selected_button = run.day_over ? home : restart;
  if (globals(w).mobile) {
    add_button(w, home, "spr_home_button_sm"_sprite, small_home_at);
    add_button(w, share, "spr_share_button"_sprite, share_at);
  } else {
    add_button(w, home, "spr_pq_stage_complete_home"_sprite, home_at);
  }
  menu_button& again = add_button(w, restart, "spr_pq_stage_complete_restart"_sprite, restart_at);
  // The button is only faded here; step is what refuses the touch.
  if (run.day_over) again.alpha = unavailable_alpha;

  // Without boards the leaderboard handle stays unassigned, which step skips and draw_times takes
  // as a sign not to raise the times.
  if (!boards_reachable(w)) return;
  buttons[leaderboard] = carry(w.create<leaderboard_button>(position() + placing_at, depth - 1,
                                                            [&](leaderboard_button& button) {
                                                              button.lb_id = run.lb_id;
                                                              button.cheating = run.cheating;
                                                            }));
}

void pq_stage_complete_inner::on_timer(world& w, timer_id timer) {
  if (timer == toggle_flash) {
    flash_ = !flash_;
    // The timer is set again on each call, so the flag changes every 18 frames for as long as the
    // panel lives.
    timers.set(toggle_flash, flash_frames);
  } else if (timer == send_star) {
    send_travel_star(w, position() + medal_at);
    can_press_buttons = true;
  } else if (timer == save_again) {
    save_game(w);
  } else {
    // This branch is rearm_buttons. It undoes what a press on share did, and the share button may
    // not exist, hence the check.
    button_pressed = false;
    if (instance* button = w.get(buttons[share])) button->sprite = "spr_share_button"_sprite;
  }
}

// --- Input ---

void pq_stage_complete_inner::step(world& w) {
  // Ignoring the arrows once the day is over keeps the selection on home, so the confirm key can't
  // reach restart.
  if (!run.day_over && !button_pressed) hear_arrows(w);
  if (confirm_pressed(w)) activate(w, selected_button);
  // Share and the leaderboard can be chosen only here, by touch, because selected_button moves
  // between home and restart alone.
  for (const item which : {home, restart, share, leaderboard}) {
    const instance* button = w.get(buttons.at(which));
    if (button != nullptr && touched(w, *button) && !(which == restart && run.day_over)) {
      activate(w, which);
    }
  }
}

void pq_stage_complete_inner::hear_arrows(world& w) {
  const bool pressed =
      direction_pressed(w, menu_direction::up) || direction_pressed(w, menu_direction::down);
  // Acts on the frame the arrow goes down, not while it is held: an arrow held for ten frames
  // moves the selection once. With two items, up and down do the same.
  if (pressed && !arrow_pressed_) {
    selected_button = selected_button == home ? restart : home;
    play_sound(w, "snd_select"_sound);
    for (const item which : {home, restart}) {
      as<menu_button>(w.get(buttons.at(which)))->select(w, which == selected_button);
    }
  }
  arrow_pressed_ = pressed;
}

void pq_stage_complete_inner::activate(world& w, item which) {
  // Comes before the check, so that a press stops the rumble even when it is otherwise refused.
  stop_rumble(w);
  if (!takes_input()) return;
  button_pressed = true;
  // A reference into the button itself, so assigning to it changes the picture on screen. The
  // button must exist, as it does for the items step passes on.
  sprite_id& picture = w.get(buttons.at(which))->sprite;
  if (which == home) {
    picture = globals(w).mobile ? "spr_home_button_sm_down"_sprite
                                : "spr_pq_stage_complete_home_down"_sprite;
    leave_room(w, way_out::home);
  } else if (which == restart) {
    picture = "spr_pq_stage_complete_restart_down"_sprite;
    leave_room(w, way_out::restart);
  } else if (which == share) {
    picture = "spr_share_button_down"_sprite;
    click(w);
    devices(w).phone()->share("Quorbel", "text/plain", share_text(w, run));
    // Sharing doesn't leave the room, so the buttons are given back after 12 frames.
    rearm_buttons_in(share_frames);
  } else {
    open_games_board(w, run.lb_id);  // only Android has both a touch screen and a board
  }
}

// --- Looks ---

void pq_stage_complete_inner::end_step(world& w) {
  // The handles are used without a check, so a carried thing must not be removed before the panel.
  for (const piece& each : pieces_) w.get(each.thing)->place(position() + each.offset);
}

void pq_stage_complete_inner::draw(const world& w, canvas& c) const {
  constexpr font_id font = "font_dialog"_font;
  c.sprite("spr_pq_stage_complete_inner"_sprite, 0, position());
  c.text(font, run.stage_name, position() + name_at,
         {.across = align::centre,
          .down = align::centre,
          .scale = scale_to_fit(font, run.stage_name, name_width),
          .tint = colours::ink});
  draw_times(c);
  draw_medal_times(w, c);
}

void pq_stage_complete_inner::draw_times(canvas& c) const {
  constexpr font_id font = "font_heading"_font;
  constexpr double second_line_scale = 0.8;
  const point at = position() + time_at -
                   point{0, buttons[leaderboard].assigned() ? times_raised_by_placing : 0};
  const std::string time = "TIME: " + run.time_text;
  text_style style{.across = align::centre,
                   .down = align::centre,
                   .scale = scale_to_fit(font, time, time_width)};
  draw_shadowed(c, font, time, at, style);

  c.sprite(run.new_best ? "spr_pq_record_plate"_sprite : "spr_pq_best_plate"_sprite, flash_ ? 1 : 0,
           at + best_below_time);
  // A new record blinks: its words show for 18 frames and are gone for 18, while the plate stays
  // and changes its frame. An ordinary best time is drawn throughout.
  if (run.new_best && flash_) return;
  // Takes 0.8 of the scale that made the first line fit; the second line is not measured itself.
  style.scale *= second_line_scale;
  style.tint = run.new_best ? colours::gold : colours::white;
  draw_shadowed(c, font, run.new_best ? "NEW RECORD!" : "BEST: " + run.best_text,
                at + best_below_time, style);
}

void pq_stage_complete_inner::draw_medal_times(const world& w, canvas& c) const {
  // With no medal held yet, the last strikes picture is used, the same as for bronze.
  const medal held = best_medal_of(w, run.stage).value_or(medal::bronze);
  // Drawn before the list, so that the list lies over the marks.
  c.sprite(strikes.at(static_cast<std::size_t>(held)), 0, position() + medal_list_at,
           {.alpha = strikes_alpha});
  c.sprite("spr_pq_medal_list"_sprite, 0, position() + medal_list_at);
  point at = position() + first_medal_time_at;
  for (const medal prize : {medal::star, medal::gold, medal::silver, medal::bronze}) {
    c.text("cutscene_font_white"_font,
           threshold_string(medal_time(prize, day_of(run.stage).srank_time)), at,
           {.scale = medal_time_scale});
    // The four times stand at 199, 227, 255 and 283 from the panel's top.
    at.y += medal_time_pitch;
  }
}

QUORBEL_OBJECT(pq_stage_complete_inner);

}  // namespace quorbel
