/*
 * Runs a page of ten levels, from building its buttons and camera to leaving for a level, the
 * title or a neighbouring page. step turns input into one action at a time. An action that leaves
 * sets `button_pressed`, which shuts step out, notes the goal in `going_to_` and sets timers;
 * on_timer then covers the screen and changes the room. `list_selected` is the cursor, and
 * highlight_level_button must follow a change to it so that `level_number` and the buttons agree.
 * The two `overworld_entered` globals tell the next page's create from which side the player
 * comes.
 */
#include "story/light_frame.h"

#include <algorithm>
#include <utility>

#include "engine/kind.h"
#include "engine/text.h"
#include "engine/world.h"
#include "frame/globals.h"
#include "frame/prompts.h"
#include "frame/saving.h"
#include "frame/sounds.h"
#include "screens/menu_input.h"
#include "screens/screen_cameras.h"
#include "screens/touch_button.h"
#include "stage/transitions.h"
#include "story/level_button.h"
#include "story/map_badges.h"
#include "story/map_times.h"
#include "story/overworld_nodes.h"

namespace quorbel {
namespace {

constexpr int entry_frames = 48;
constexpr int step_lock_frames = 6;
constexpr double page_lock_frames = 1.8;
constexpr int first_repeat = 20;
constexpr int later_repeat = 21;
constexpr int cover_frames = 12;
constexpr int level_change_frames = 72;
constexpr int turn_slide_frames = 90;
constexpr int turn_wipe_frames = 30;
constexpr int turn_change_frames = 42;
constexpr int slide_in_frames = 78;
constexpr int toggle_frames = 12;
constexpr double stick_reach = 0.4;
constexpr double toggle_shake = 1.2;
constexpr double selected_scale = 1.1;
constexpr int badge_depth = -3;
constexpr int phone_button_depth = -6;
constexpr point home_at{18, 18};
constexpr double phone_switch_above = 68;
constexpr double panic_from_right = 202;
constexpr point label_beside{56, 14};

constexpr double text_left = 30;
constexpr double text_top = 12;
constexpr double prompt_above = 36;
constexpr double time_gap = 30;

constexpr std::array<std::string_view, 5> boss_names = {"MAUREEN THE JELLY", "RAJAH SAMOSA",
                                                        "THE BROTH BARON", "CAPTAIN CLAMCHOWDER",
                                                        "KRAKEN SUSHIMI"};

constexpr std::array<std::string_view, 5> chain = {"MapJungle", "MapDesert", "MapSewer", "MapPort",
                                                   "MapSea"};

std::string_view neighbour(std::string_view room, int step) {
  return neighbour_in(chain, room, step);
}

// The centre of the area that the buttons cover.
constexpr point buttons_middle{290, 76};

// The keyboard counts whoever is playing, but the pad is only that of `playing_index`. The caller
// works out the stick, since each direction tests another axis or sign.
bool any(const world& w, key k, pad_button b, bool stick) {
  return w.input.held(k) || w.input.held(globals(w).playing_index, b) || stick;
}

bool right_held(const world& w) {
  return any(w, key::right, pad_button::right,
             w.input.stick(globals(w).playing_index).x > stick_reach);
}
bool left_held(const world& w) {
  return any(w, key::left, pad_button::left,
             w.input.stick(globals(w).playing_index).x < -stick_reach);
}
bool down_held(const world& w) {
  return any(w, key::down, pad_button::down,
             w.input.stick(globals(w).playing_index).y > stick_reach);
}
bool up_held(const world& w) {
  return any(w, key::up, pad_button::up, w.input.stick(globals(w).playing_index).y < -stick_reach);
}

bool arrow_pressed(const world& w) {
  const int pad = globals(w).playing_index;
  for (const key k : {key::left, key::right, key::up, key::down}) {
    if (w.input.pressed(k)) return true;
  }
  for (const pad_button b :
       {pad_button::left, pad_button::right, pad_button::up, pad_button::down}) {
    if (w.input.pressed(pad, b)) return true;
  }
  return false;
}

}  // namespace

std::string page_caption(int level) {
  if (is_boss_level(level)) {
    // Level 30 gives 30 / 10 - 1 = 2, THE BROTH BARON. A boss level below 10 or from 60 up would
    // make at() throw.
    return std::string(boss_names.at(static_cast<std::size_t>(level / 10 - 1)));
  }
  return "LEVEL " + std::to_string(level);
}

// The ten buttons form a winding path on two rows, 84 pixels apart. It changes rows between 1 and
// 2, 4 and 5, and 7 and 8, which are the very pairs that move_level_cursor joins for up and down.
// Moving an entry to the other row means changing those pairs as well.
point light_frame::button_offset(int index) {
  static constexpr std::array<point, buttons> offsets = {
      point{0, 0},   point{84, 0},  point{84, 84}, point{168, 84}, point{252, 84},
      point{252, 0}, point{336, 0}, point{420, 0}, point{420, 84}, point{504, 84}};
  return offsets.at(static_cast<std::size_t>(index));
}

void light_frame::describe(kind<light_frame>& k) {
  k.sprite("spr_light_frame"_sprite)
      .depth(-3)
      .setting("starting_level", &light_frame::starting_level, 1, 41);
}

point light_frame::page_centre() const { return position() + buttons_middle; }

void light_frame::create(world& w) {
  game_globals& g = globals(w);
  // Only hard mode shows the weather. toggle_panic hides the same four layers by name, so both
  // lists must stay alike.
  for (const char* layer : {"Rain1", "Rain2", "Smoke1", "Smoke2"}) {
    if (backdrop* found = w.find_backdrop(layer)) found->visible = g.hard_mode;
  }
  // The badges wait off screen until end_step finds a caption to put them beside.
  completed = w.create<completed_badge>({off_screen, 12}, badge_depth);
  star = w.create<star_badge>({off_screen, 10}, badge_depth);
  icon = w.create<lb_icon>({off_screen, 0}, badge_depth);
  // Besides holding input back for 48 frames, this keeps the highlighting further down silent, as
  // the pop is played only when `can_move` is set.
  can_move = false;
  timers.set(move_timer, entry_frames);

  const rect view = g.screen();
  // The page's last level must be done before the way on appears: the page from 11 needs a
  // `highest_level` of 20. The page from 41 is the last and has no next.
  const bool next_open = starting_level < 41 && g.highest_level >= starting_level + 9;
  const double page_right = x + button_offset(9).x + 68;
  if (g.mobile) {
    if (starting_level > 1) {
      back_arrow =
          add_touch_button(w, "spr_previous_button"_sprite, {x - 64, y - 2}, phone_button_depth);
    }
    if (next_open) {
      forward_arrow = add_touch_button(w, "spr_next_button"_sprite, {page_right + 32, y - 2},
                                       phone_button_depth);
    }
    home_button = add_touch_button(w, "spr_small_home_button"_sprite, view.corner() + home_at,
                                   phone_button_depth);
    // Both switches are made even when their modes are not yet earned; they draw themselves only
    // once they are.
    timer_button = w.create<time_button>(
        view.corner() + point{18, view.height - phone_switch_above}, phone_button_depth);
    possum_button = w.create<panic_button>(
        view.corner() + point{view.width - panic_from_right, view.height - phone_switch_above},
        phone_button_depth);
  } else {
    // The same two handles hold touch buttons on phones and swaying arrows elsewhere, so code that
    // uses them must not count on either type.
    if (starting_level > 1) back_arrow = w.create<prev_arrow>({x - 64, page_centre().y}, depth);
    if (next_open) forward_arrow = w.create<next_arrow>({page_right + 32, page_centre().y}, depth);
  }

  for (int index = 0; index < buttons; ++index) {
    level_button& button = w.create<level_button>(position() + button_offset(index), depth - 1);
    // The button was created with level 0. Its number has to be in place before the first refresh
    // below, which makes the badges and the tag from it.
    button.level_number = starting_level + index;
    button_list.at(static_cast<std::size_t>(index)) = button;
  }

  list_selected = 0;
  // Coming from a neighbouring page puts the cursor at the end the player came in by. Otherwise it
  // goes to the last level played, if that is on this page: with a start of 11, level 14 gives
  // index 3. Failing that, it stays on the first button.
  if (g.overworld_entered_left) {
    list_selected = 0;
  } else if (g.overworld_entered_right) {
    list_selected = buttons - 1;
  } else if (g.last_stage_played >= starting_level && g.last_stage_played < starting_level + 10) {
    list_selected = g.last_stage_played - starting_level;
  }
  for (const auto& each : button_list) {
    if (auto* button = w.get(each)) button->refresh_level_button(w);
  }

  point eye = page_centre();
  // On a page turn the camera starts one screen out on the side of entry and slides in over 78
  // frames.
  if (g.overworld_entered_left) eye.x -= g.screen_width;
  if (g.overworld_entered_right) eye.x += g.screen_width;
  overworld_camera& made = w.create<overworld_camera>(eye, depth);
  camera = made;
  if (g.overworld_entered_left || g.overworld_entered_right) {
    w.tweens.move_to(made, page_centre(), slide_in_frames, curve::quad_in_out);
  }
  highlight_level_button(w);
  // Cleared only now, as both the cursor and the camera above read them. Left set, they would make
  // the next page opened slide in from a side without a page turn.
  g.overworld_entered_left = g.overworld_entered_right = false;
  // The member hides the function of the same name, hence the qualifier. The sum is taken once on
  // entry, and the phone's label and draw_overlay both use this string.
  total_time_string = quorbel::total_time_string(g.progress->best_times);

  if (g.mobile) {
    show_phone_switches(w);
    if (auto* button = w.get(timer_button)) {
      total_label = w.create<total_time>(
          button->position() + point{label_beside.x, 0}, phone_button_depth,
          [&](total_time& label) { label.total_time_string = total_time_string; });
    }
  }
}

// Takes both looks from the globals, since switching one mode on can switch the other off.
void light_frame::show_phone_switches(world& w) {
  const game_globals& g = globals(w);
  if (auto* button = w.get(possum_button)) button->show(g.possum_mode);
  if (auto* button = w.get(timer_button)) button->show(g.timer_mode);
}

void light_frame::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case move_timer: can_move = true; return;
    case moving_timer: moving = false; return;
    case moving_2_timer: moving_2 = false; return;
    case cover_timer: room_transitions(w).transition_out(w); return;
    case turn_timer: {
      // Leaving backwards goes out to the left, so the previous page is entered from its right:
      // its create then selects button 9 and slides the camera in from that side.
      game_globals& g = globals(w);
      const bool back = going_to_ == going::previous_page;
      (back ? g.wipe_in_left : g.wipe_in_right) = true;
      (back ? g.overworld_entered_right : g.overworld_entered_left) = true;
      room_transitions(w).start_wipe(w, back ? wipe::out_left : wipe::out_right);
      // turn_page has put `list_selected` at -1 or 10, which matches no button, so this call only
      // takes the highlight away. `level_number` keeps its old value.
      highlight_level_button(w);
      timers.set(leave_timer, turn_change_frames);
      return;
    }
    case leave_timer:
      switch (going_to_) {
        case going::level: return w.go_to_room("Level" + std::to_string(level_number));
        case going::title: return w.go_to_room("Title");
        case going::previous_page: return w.go_to_room(neighbour(w.room().name, -1));
        case going::next_page: return w.go_to_room(neighbour(w.room().name, +1));
      }
      return;
    default:
      // The end of a toggle: input is let in again, and only now do the phone's switches show the
      // new modes.
      button_pressed = false;
      if (globals(w).mobile) show_phone_switches(w);
  }
}

void light_frame::step(world& w) {
  // The held directions below are not updated either while an action runs, so one pressed
  // meanwhile counts as new afterwards.
  if (button_pressed) return;
  const game_globals& g = globals(w);

  // Held directions, and which of them are new.
  const bool right = right_held(w);
  // Right wins over left and down over up, but a sideways and an upright direction can be held
  // together; move_level_cursor then goes sideways.
  const bool left = !right && left_held(w);
  const bool down = down_held(w);
  const bool up = !down && up_held(w);
  // Has to be worked out before the old states are overwritten below, and move_level_cursor in
  // turn reads the new ones.
  const bool fresh = (right && !right_is_down) || (left && !left_is_down) ||
                     (down && !down_is_down) || (up && !up_is_down);
  right_is_down = right;
  left_is_down = left;
  down_is_down = down;
  up_is_down = up;
  const bool held = right || left || down || up;

  // `press_timer` goes back to 0 only when no direction is held. Rolling from one direction to
  // another without letting go therefore waits for the repeat instead of moving at once.
  if ((fresh || arrow_pressed(w)) && press_timer == 0) {
    press_timer = 1;
    held_repeat_ = 0;
    repeating_ = false;
    move_level_cursor(w);
    return;
  }

  if (g.mobile && w.input.touch_press()) {
    for (int index = 0; index < buttons; ++index) {
      auto* button = w.get(button_list.at(static_cast<std::size_t>(index)));
      if (button == nullptr || !touched(w, *button)) continue;
      // A locked button ends the search without starting anything; the arrows are still tried
      // after it.
      if (button->level_number > g.highest_level + 1) break;
      list_selected = index;
      // Start_level presses `selected_level_button`, and the room is named after `level_number`.
      // Both are set by this call, so it must come first.
      highlight_level_button(w);
      return start_level(w);
    }
    if (auto* back = w.get(back_arrow); back != nullptr && !moving_2 && touched(w, *back)) {
      // Only a touch button has a pressed look to show; a swaying arrow fails the cast and is
      // passed over.
      if (auto* shown = dynamic_cast<touch_button*>(back)) shown->show_down(true);
      click(w);
      return turn_page(w, -1);
    }
    if (auto* ahead = w.get(forward_arrow); ahead != nullptr && !moving_2 && touched(w, *ahead)) {
      if (auto* shown = dynamic_cast<touch_button*>(ahead)) shown->show_down(true);
      click(w);
      return turn_page(w, +1);
    }
  }

  // These exist only where create took its phone branch, so each use below needs its null check.
  auto* home = w.get(home_button);
  auto* possum = w.get(possum_button);
  auto* timer = w.get(timer_button);
  if (can_move && confirm_pressed(w)) return start_level(w);
  if (can_move && (back_pressed(w) || (home != nullptr && home->take_tap(w)))) return go_back(w);
  // The touch test asks for the unlocked mode as panic_button::draw does, so a switch that is not
  // drawn does not answer.
  if (can_move &&
      ((g.possum_mode_unlocked && pad_pressed(w, pad_button::face3)) || w.input.pressed(key::p) ||
       (g.possum_mode_unlocked && possum != nullptr && touched(w, *possum)))) {
    return toggle_panic(w, nullptr);
  }
  if (can_move &&
      ((g.highest_level >= 50 && pad_pressed(w, pad_button::face4)) || w.input.pressed(key::t) ||
       (g.highest_level >= 50 && timer != nullptr && touched(w, *timer)))) {
    return toggle_timer(w);
  }

  // Holding repeats: once after 20 frames, then every 21.
  if (!held) {
    press_timer = 0;
    held_repeat_ = 0;
    return;
  }
  ++held_repeat_;
  if (held_repeat_ >= (repeating_ ? later_repeat : first_repeat)) {
    held_repeat_ = 0;
    repeating_ = true;
    move_level_cursor(w);
  }
}

void light_frame::move_level_cursor(world& w) {
  if (moving || !can_move || button_pressed) return;
  // Set even if the cursor then finds nowhere to go, so the next try waits six frames in any case.
  // `moving_2` is the shorter lock, set once a move gets past the limits at the ends.
  moving = true;
  timers.set(moving_timer, step_lock_frames);
  if (moving_2) return;
  const game_globals& g = globals(w);
  const int last_open = g.highest_level + 1;
  // On the newest open level no move may go forward. With a `highest_level` of 12 the cursor stops
  // at 13. Up from 4 and down from 1 and 7 also lead to a higher level, so they carry the same
  // test as right.
  const bool at_newest = level_number == last_open;
  const auto take = [&] {
    moving_2 = true;
    timers.set(moving_2_timer, page_lock_frames);
  };
  if (left_is_down) {
    if (level_number == 1) return;
    take();
    // Returns before the highlighting at the end, because turn_page has moved `list_selected` off
    // the page.
    if (list_selected == 0) return turn_page(w, -1);
    --list_selected;
  } else if (right_is_down) {
    if (level_number == 50 || at_newest) return;
    take();
    if (list_selected == buttons - 1) return turn_page(w, +1);
    ++list_selected;
  } else if (up_is_down) {
    take();
    if (list_selected == 2)
      list_selected = 1;
    else if (list_selected == 4 && !at_newest)
      list_selected = 5;
    else if (list_selected == 8)
      list_selected = 7;
    else
      return;
  } else if (down_is_down) {
    take();
    if (list_selected == 1 && !at_newest)
      list_selected = 2;
    else if (list_selected == 5)
      list_selected = 4;
    else if (list_selected == 7 && !at_newest)
      list_selected = 8;
    else
      return;
  } else {
    return;
  }
  highlight_level_button(w);
}

void light_frame::highlight_level_button(world& w) {
  press_timer = std::min(press_timer, 1);
  if (can_move) play_sound(w, "snd_pop"_sound);
  for (int index = 0; index < buttons; ++index) {
    auto* button = w.get(button_list.at(static_cast<std::size_t>(index)));
    if (button == nullptr) continue;
    // The refresh at the end of the loop picks the sprite by this flag, so the flag has to be set
    // first.
    button->selected = index == list_selected;
    if (button->selected) {
      // The chosen button jumps to 1.1 times its size and eases back to 1. The others are put
      // straight to 1, in case one was still shrinking.
      button->xscale = button->yscale = selected_scale;
      w.tweens.scale_to(*button, {1, 1}, 18, curve::back_out, 6);
      selected_level_button = *button;
      level_number = button->level_number;
    } else {
      button->xscale = button->yscale = 1;
    }
    button->refresh_level_button(w);
  }
}

void light_frame::turn_page(world& w, int way) {
  can_move = false;
  button_pressed = true;
  going_to_ = way < 0 ? going::previous_page : going::next_page;
  // Out of range on purpose: end_step and draw_overlay take such an index as a sign to hide the
  // caption and its badges.
  list_selected = way < 0 ? -1 : buttons;
  const double half = globals(w).screen_width / 2.0;
  if (auto* eye = w.get(camera)) {
    // Aims for the view that ends flush with the room's edge. With a screen 800 wide in a room of
    // 2000, back goes to 400 and on goes to 1600.
    const double to = way < 0 ? half : w.room().width - half;
    w.tweens.move_to(*eye, {to, eye->y}, turn_slide_frames, curve::quad_in_out);
  }
  // The wipe starts at frame 30 and the room changes 42 later, at 72, so the 90-frame slide is
  // still moving when the page goes.
  timers.set(turn_timer, turn_wipe_frames);
}

void light_frame::hide_texts(world& w) {
  hide_text = true;
  // The overworld controller keeps a flag of its own, so both are set.
  if (auto* controller = w.first<overworld>()) controller->hide_text = true;
}

void light_frame::start_level(world& w) {
  button_pressed = true;
  going_to_ = going::level;
  globals(w).played_from_map = true;
  if (auto* button = w.get(selected_level_button)) {
    // draw lowers the number for the pressed look. A later refresh would replace this sprite, so
    // none may follow before the room changes.
    button->play(button->boss_level ? "spr_level_button_down_boss"_sprite
                                    : "spr_level_button_down"_sprite);
  }
  // Silence comes before the click; the other way round the click would be cut off too.
  w.audio.stop_all();
  hide_texts(w);
  click(w);
  timers.set(cover_timer, cover_frames);
  // The cover begins at frame 12 and the room changes at 12 + 72 = 84, which gives the transition
  // 72 frames to close.
  timers.set(leave_timer, cover_frames + level_change_frames);
}

void light_frame::go_back(world& w) {
  button_pressed = true;
  going_to_ = going::title;
  w.audio.stop_all();
  hide_texts(w);
  // The home button shows as pressed only if a touch caused this, not a key or the pad.
  if (auto* home = w.get(home_button)) home->show_down(w.input.touch_press().has_value());
  click(w);
  timers.set(cover_timer, cover_frames);
  timers.set(leave_timer, cover_frames + level_change_frames);
}

// Panic mode excludes the timer and hard mode, so turning it on clears both and takes the rain and
// smoke away. Turning it off brings none of them back.
void light_frame::toggle_panic(world& w, touch_button* /*pressed*/) {
  button_pressed = true;
  game_globals& g = globals(w);
  if (auto* eye = w.get(camera)) eye->shakeValue = toggle_shake;
  play_sound(w, "snd_crumble"_sound);
  if (g.possum_mode) {
    g.possum_mode = false;
  } else {
    g.possum_mode = true;
    g.timer_mode = false;
    // The exchange clears the flag and returns its old value, so the layers are touched only if
    // hard mode was on.
    if (std::exchange(g.hard_mode, false)) {
      for (const char* layer : {"Rain1", "Rain2", "Smoke1", "Smoke2"}) {
        if (backdrop* found = w.find_backdrop(layer)) found->visible = false;
      }
    }
  }
  if (auto* button = w.get(possum_button)) button->frame = 1;
  timers.set(toggle_done, toggle_frames);
}

void light_frame::toggle_timer(world& w) {
  button_pressed = true;
  game_globals& g = globals(w);
  g.timer_mode = !g.timer_mode;
  // Turning the timer on ends panic mode; turning it off leaves panic mode as it is.
  if (g.timer_mode) g.possum_mode = false;
  click(w);
  if (auto* button = w.get(timer_button)) button->frame = 1;
  save_game(w);
  timers.set(toggle_done, toggle_frames);
}

void light_frame::end_step(world& w) {
  const game_globals& g = globals(w);
  const rect view = g.screen();
  if (g.mobile) {
    // The phone's buttons stand in the room, not on the screen, so they are put back at the view's
    // corners as the camera moves.
    if (auto* home = w.get(home_button)) home->place(view.corner() + home_at);
    if (auto* timer = w.get(timer_button)) {
      timer->place(view.corner() + point{18, view.height - phone_switch_above});
      if (auto* label = w.get(total_label)) label->place(timer->position() + label_beside);
    }
    if (auto* possum = w.get(possum_button)) {
      possum->place(view.corner() +
                    point{view.width - panic_from_right, view.height - phone_switch_above});
    }
  }

  auto* done = w.get(completed);
  auto* won = w.get(star);
  auto* glyph = w.get(icon);
  if (done == nullptr || won == nullptr || glyph == nullptr) return;
  // Sent away first, so that the return below leaves them hidden.
  done->xpos = won->xpos = glyph->xpos = off_screen;
  // The same test opens draw_overlay. If the two differed, badges could stand without a caption or
  // the caption without its badges.
  if (g.mobile || !can_move || hide_text || list_selected < 0 || list_selected >= buttons) return;
  place_caption_badges(g, level_number, text_width(font, page_caption(level_number)), *done, *won);
}

void light_frame::draw(const world& /*w*/, canvas& c) const { draw_self(c); }

// Works in screen coordinates, without the camera's position, so the texts stay put while the page
// slides.
void light_frame::draw_overlay(const world& w, canvas& c) const {
  const game_globals& g = globals(w);
  if (g.mobile || !can_move || hide_text || list_selected < 0 || list_selected >= buttons) return;
  const auto W = static_cast<double>(g.screen_width);
  const double line = g.screen_height - prompt_above;
  const std::string caption = page_caption(level_number);
  c.text(font, caption, {text_left, text_top});

  const std::string start = prompt_or_fallback(w, prompt_action::confirm, "START");
  const std::string back = prompt_or_fallback(w, prompt_action::back, "BACK");
  // Set from the right: the text's own width is taken off, so it ends 30 pixels from the edge
  // whatever the prompt says.
  c.text(font, start, {W - (text_left + text_width(font, start)), line});
  c.text(font, back, {text_left, line});
  if (g.possum_mode_unlocked) {
    c.text(font,
           prompt_or_fallback(w, prompt_action::costumes,
                              g.possum_mode ? "PANIC MODE: ON" : "PANIC MODE: OFF"),
           {2 * text_left + text_width(font, back), line});
  }
  if (g.highest_level >= 50) {
    // The width of the ON text sets the place for both states, so the line does not jump when
    // toggled. With a screen of 960, START 100 wide and ON 150 wide, it starts at 960 - (30 + 100
    // + 30 + 150) = 650.
    const std::string on = prompt_or_fallback(w, prompt_action::settings, "TIMER: ON");
    c.text(font, g.timer_mode ? on : prompt_or_fallback(w, prompt_action::settings, "TIMER: OFF"),
           {W - (text_left + text_width(font, start) + time_gap + text_width(font, on)), line});
  }
  if (g.timer_mode) {
    const std::string best =
        "%" + g.progress->best_times.at(static_cast<std::size_t>(level_number));
    const std::string total = "TOTAL:" + total_time_string;
    // Centres the two times as one block. Widths of 100 and 200 with the gap of 30 make 330, so on
    // a screen of 960 the first starts at 480 - 165 = 315 and the second at 445.
    const double across = text_width(font, best) + time_gap + text_width(font, total);
    const double left = W / 2 - across / 2;
    c.text(font, best, {left, text_top});
    c.text(font, total, {left + text_width(font, best) + time_gap, text_top});
  }
}

QUORBEL_OBJECT(light_frame);

}  // namespace quorbel
