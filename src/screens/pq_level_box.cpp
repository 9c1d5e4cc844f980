/*
 * Runs the landing page for the day's stage: it takes the choice of where to go, watches for a new
 * day and shows the player's placing. A choice passes through a chain of timers: choose notes it,
 * cover_view hides the screen, and leave changes the room. Meanwhile check_day compares today's
 * stage with this one at short intervals, and a difference leads to a restart of the room. step
 * hears nothing before ready_timer has run out, while button_pressed_ is set, or once the day is
 * over. Answers from the leaderboard service arrive in on_answer.
 */
#include "screens/pq_level_box.h"

#include "engine/kind.h"
#include "frame/accounts.h"
#include "frame/globals.h"
#include "frame/prompts.h"
#include "frame/stage_number.h"
#include "platform/phone.h"
#include "platform/platform.h"
#include "screens/daily_rules.h"
#include "screens/landing_displays.h"
#include "screens/lb_message.h"
#include "screens/lb_overlay.h"
#include "screens/menu_input.h"
#include "screens/screen_cameras.h"
#include "stage/transitions.h"

namespace quorbel {
namespace {

// A timer comes before the one that sets it, or its first frame would be counted at once.
enum : timer_id {
  leave_timer,
  cover_timer,
  new_day_timer,
  nightfall_timer,
  day_check_timer,
  ready_timer,
  rearm_timer,
};

constexpr int ready_frames = 48;
constexpr int frames_to_cover = 18;
// With the 18 frames before the cover, a stage or the title is reached after 78 frames, and the
// costumes or settings after 48.
constexpr int transition_frames = 60;
constexpr int wipe_frames = 30;
constexpr int day_check_period = 12;
constexpr int frames_to_nightfall = 6;
constexpr int night_frames = 72;
constexpr int rearm_after_refusal_frames = 6;
constexpr int placing_call_limit = 6;
constexpr int gear_hidden_frames = 30;

// From the view's upper corners.
constexpr point back_button_at{30, 30};
constexpr point costumes_button_at{-252, 30};
constexpr point settings_button_at{-78, 30};

// From the card's top-left corner.
constexpr point play_button_at{540, 118};
constexpr point lb_button_at{454, 118};
constexpr point start_prompt_at{542, 131};

// The games service is not among these; it has a button of its own, lb_button_.
bool has_overlay(const world& w) {
  const board_service service = board_service_of(w);
  return service == board_service::store || service == board_service::game_server;
}

bool overlay_pressed(const world& w) {
  if (board_service_of(w) == board_service::game_server) return pad_pressed(w, pad_button::select);
  return has_overlay(w) && (w.input.pressed(key::l) || pad_pressed(w, pad_button::start));
}

}  // namespace

void pq_level_box::create(world& w) {
  const bool on_android = board_service_of(w) == board_service::games;
  // The answer comes to on_answer, which keeps it in gpg_ok.
  if (on_android) devices(w).games()->ask_signed_in();
  globals(w).dialog_read = false;

  landing_card::create(w);
  // Set before add_buttons, which reads it to decide on the leaderboard button.
  shows_placing = !barred_from_boards(w) && (on_android || boards_reachable(w));
  timers.set(day_check_timer, day_check_period);
  timers.set(ready_timer, ready_frames);

  w.create<overworld_camera>(centre(), depth);
  add_buttons(w);
  add_landing_displays(w, *this);

  // fetch_player_placing asks with this id, so it has to be set first.
  lb_id_ = todays_board_id(w);
  fetch_player_placing(w);
}

void pq_level_box::add_buttons(world& w) {
  const rect view = globals(w).screen();
  const point top_right{view.right(), view.y};
  const auto add = [&](sprite_id picture, point at) {
    return handle(add_touch_button(w, picture, at, depth - 1));
  };
  back_button_ = add("spr_small_home_button"_sprite, view.corner() + back_button_at);
  costumes_button_ = add("spr_costumes_button"_sprite, top_right + costumes_button_at);
  settings_button_ = add("spr_settings_button"_sprite, top_right + settings_button_at);
  w.get(settings_button_)->hide_for(gear_hidden_frames);
  play_button_ = add("spr_pq_play_button"_sprite, position() + play_button_at);
  // Otherwise lb_button_ stays unassigned, which is why step and on_timer test it before use.
  if (shows_placing && board_service_of(w) == board_service::games) {
    lb_button_ = add("spr_pq_lb_button"_sprite, position() + lb_button_at);
  }
}

void pq_level_box::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case leave_timer: leave(w); break;
    case cover_timer: cover_view(w); break;
    case new_day_timer: w.restart_room(); break;
    case nightfall_timer:
      w.audio.stop_all();
      room_transitions(w).transition_out(w);
      // Longer than the 60 frames that cover_view allows for the same transition.
      timers.set(new_day_timer, night_frames);
      break;
    case day_check_timer: check_day(w); break;
    case ready_timer: can_go_ = true; break;
    default:
      // Only rearm_timer gets here.
      button_pressed_ = false;
      if (touch_button* button = w.get(lb_button_)) button->show_down(false);
  }
}

void pq_level_box::check_day(const world& w) {
  // Once this is true the check is not set again, so nightfall is started once, and step stays
  // closed until the room restarts.
  day_over_ = todays_stage(w) != current_level;
  if (day_over_) {
    timers.set(nightfall_timer, frames_to_nightfall);
  } else {
    timers.set(day_check_timer, day_check_period);
  }
}

// --- Choosing ---

// Of several actions in one frame, the first wins.
void pq_level_box::step(world& w) {
  if (!can_go_ || button_pressed_ || day_over_) return;
  const auto tapped = [&](handle<touch_button> button) {
    return button.assigned() && w.get(button)->take_tap(w);
  };
  if (tapped(lb_button_)) {
    tap_leaderboard(w);
  } else if (confirm_pressed(w) || tapped(play_button_)) {
    choose(w, destination::stage);
  } else if (back_pressed(w) || tapped(back_button_)) {
    // The test is back_pressed and not dismiss_pressed, which would also take Start, the overlay's
    // button on the store service.
    choose(w, destination::title);
  } else if (w.input.pressed(key::p) || pad_pressed(w, pad_button::face3) ||
             tapped(costumes_button_)) {
    choose(w, destination::costumes);
  } else if (w.input.pressed(key::t) || pad_pressed(w, pad_button::face4) ||
             tapped(settings_button_)) {
    choose(w, destination::settings);
  } else if (overlay_pressed(w)) {
    open_overlay(w);
  }
}

void pq_level_box::choose(world& w, destination where) {
  // Comes first because leaves_the_menus reads it.
  chosen_ = where;
  button_pressed_ = true;
  // Silence comes before the click, or it would cut the click off too.
  if (leaves_the_menus()) w.audio.stop_all();
  click(w);
  timers.set(cover_timer, frames_to_cover);
}

// The costumes and the settings are only a wipe away, and share the landing's music.
bool pq_level_box::leaves_the_menus() const {
  return chosen_ == destination::stage || chosen_ == destination::title;
}

void pq_level_box::cover_view(world& w) {
  if (leaves_the_menus()) {
    room_transitions(w).transition_out(w);
  } else {
    room_transitions(w).start_wipe(w, wipe::out_right);
  }
  // The same test picks both the cover and the wait, 60 frames or 30, so the two must change
  // together.
  timers.set(leave_timer, leaves_the_menus() ? transition_frames : wipe_frames);
}

void pq_level_box::leave(world& w) const {
  switch (chosen_) {
    case destination::stage:
      // Taken from the local clock at the moment of leaving, and for a stage only.
      globals(w).dow = devices(w).clock().local_time().weekday();
      return w.go_to_room(stage_room_name(current_level));
    case destination::title: return w.go_to_room("Title");
    case destination::costumes: return w.go_to_room("PQCostumes");
    case destination::settings: return w.go_to_room("PQSettings");
  }
}

// --- The leaderboard ---

void pq_level_box::fetch_player_placing(world& w) {
  placing_request_.ask(w, lb_id_, placing_call_limit);
}

void pq_level_box::on_answer(world& w, const answer& news) {
  // A failed answer leaves gpg_ok as it was. This part is heard even while the overlay is open,
  // unlike what follows.
  if (const auto* state = news.as<games_sign_in>(); state != nullptr && state->success) {
    accounts(w).gpg_ok = state->signed_in;
  }
  // While the overlay is open, the placing request does not hear the answers.
  if (lb_open_) return;
  // The placing was asked for in create already; it is asked for again when greet_game_server
  // gives true.
  if (greet_game_server(w, news)) fetch_player_placing(w);
  if (const std::optional<int> rank = placing_request_.hear(w, news)) show_rank(*rank);
}

void pq_level_box::tap_leaderboard(world& w) {
  button_pressed_ = true;
  click(w);
  // Without a sign-in the tap only asks for one. on_answer then sets gpg_ok, and a later tap opens
  // the board.
  if (accounts(w).gpg_ok) return open_games_board(w, lb_id_);
  devices(w).games()->sign_in();
  rearm_buttons_in(rearm_after_board_frames);
}

void pq_level_box::open_overlay(world& w) {
  button_pressed_ = lb_open_ = true;
  click(w);
  // An overlay that does not open gives back both flags, lb_open_ at once and button_pressed_
  // after 6 frames.
  if (!open_lb_overlay(w)) rearm_buttons_in(rearm_after_refusal_frames);
}

// The overlay is done with the answers by now, and the next may be this box's own.
void pq_level_box::rearm_buttons_in(int frames) {
  // Answers count again from here on, while the buttons still wait for the timer.
  lb_open_ = false;
  timers.set(rearm_timer, frames);
}

// --- Drawing ---

void pq_level_box::draw(const world& w, canvas& c) const {
  landing_card::draw(w, c);
  if (!globals(w).mobile) draw_prompts(w, c);
}

void pq_level_box::draw_prompts(const world& w, canvas& c) const {
  constexpr font_id font = "cutscene_font_black"_font;
  constexpr point margin{32, 24};

  std::string menus;
  if (has_overlay(w)) {
    const bool on_switch = board_service_of(w) == board_service::game_server;
    menus =
        prompt_or_fallback(w, prompt_action::leaderboard, on_switch ? "RANKING" : "LEADERBOARD");
    menus.append(prompt_gap);
  }
  menus.append(prompt_or_fallback(w, prompt_action::costumes, "COSTUMES")).append(prompt_gap);
  menus.append(prompt_or_fallback(w, prompt_action::settings, "SETTINGS"));

  const rect& view = c.view();
  c.text(font, prompt_or_fallback(w, prompt_action::back, "BACK"), view.corner() + margin);
  // Aligned by its end, so the text grows to the left when the leaderboard's prompt is part of it.
  c.text(font, menus, {view.right() - margin.x, view.y + margin.y}, {.across = align::end});

  const point start = position() + start_prompt_at;
  c.sprite("spr_pq_start_plate"_sprite, 0, start);
  c.text("cutscene_font_white"_font, prompt_or_fallback(w, prompt_action::confirm, "START"), start,
         {.across = align::centre, .down = align::centre});
}

QUORBEL_OBJECT(pq_level_box);

}  // namespace quorbel
