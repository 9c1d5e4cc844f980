/*
 * Sets up the globals, sound and save for an attempt, counts its frames and freezes the room for a
 * pause. A pause travels through game_paused: once it is set, draw_step takes a picture and puts
 * the stage to sleep, and step then makes the menu over it. A timer ends the pause later. Once
 * leaving_ is set, requests are dropped instead of freezing the room.
 */
#include "stage/stage_logic.h"

#include <algorithm>
#include <utility>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "frame/achievements.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/saving.h"
#include "frame/stage_number.h"
#include "platform/consoles.h"
#include "platform/platform.h"
#include "stage/black_overlay.h"
#include "stage/reminder.h"
#include "stage/stage_clock.h"
#include "stage/start_point.h"
#include "stage/transitions.h"

namespace quorbel {
namespace {

constexpr int pause_button_depth = -2;
constexpr int frames_to_landing = 126;

}  // namespace

sound_id stage_ambience(theme type, bool alt_pal) {
  // The one theme whose sound depends on the palette; for the others alt_pal changes nothing.
  if (type == theme::meadow && alt_pal) return "snd_night_meadow_ambience"_sound;
  return sound_named("snd_" + asset_word(type) + "_ambience");
}

void stage_logic::describe(kind<stage_logic>& k) {
  k.depth(layers::front_top).setting("alt_pal", &stage_logic::alt_pal);
  k.parsed_setting("pq_stage_type", &stage_logic::pq_stage_type, [](const literal& name) {
    const std::optional<theme> type = theme_named(name.text);
    if (!type) refuse("there is no theme " + name.text);
    return *type;
  });
}

void stage_logic::create(world& w) {
  game_globals& g = globals(w);
  g.timer_mode = true;
  g.camera_peek = false;
  g.stage_type = pq_stage_type;
  g.alt_pal = alt_pal;
  // Set before the reminder and the save below, which come after the globals they may need are
  // settled.
  g.last_stage_played = stage_number(w);
  w.activate_all();

  w.audio.stop_all();
  w.audio.loop(stage_ambience(pq_stage_type, alt_pal));
  schedule_reminder(w, g.last_stage_played);
  save_game(w);

  if (g.mobile) w.create("pause_button", position(), pause_button_depth);
  w.create("timer_banner", position(), layers::camera_bounds);
  lay_black_overlay(w).lift_by_itself();
}

// The hero is the last to be made, so that whatever carries him has moved before he does.
void stage_logic::room_started(world& w) { spawn_hero(w); }

void stage_logic::on_timer(world& w, timer_id timer) {
  if (timer == resume_from_pause) {
    thaw(w);
    w.activate_all();
    // Empties the handle as the menu goes. step makes a menu only while the handle is unassigned,
    // so a stale one would leave the next pause without a menu.
    w.remove(std::exchange(pause_menu_, {}));
  } else if (timer == clear_pause_flag) {
    // Wakes nothing, unlike the branch above: what freeze put to sleep stays asleep until the room
    // changes.
    thaw(w);
  } else if (timer == end_tutorial_stage) {
    leaving_ = true;
    room_transitions(w).transition_out(w);
    timers.set(go_to_landing, frames_to_landing);
  } else {
    w.go_to_room("PQLanding");
  }
}

void stage_logic::step(world& w) {
  const game_globals& g = globals(w);
  hear_pause_request(w);
  // Waits for the picture, so the menu is neither caught in it nor put to sleep by freeze.
  if (frozen_picture_ && !pause_menu_.assigned()) {
    pause_menu_ = w.create("pause_menu", g.screen().corner(), layers::effects);
  }
  // Counts only frames in which the hero has the timer running and no dialog, death or pause holds
  // the stage.
  if (timer_on_ && !g.dialog_box_open && !g.gameover && !g.game_paused) ++timed_frames_;
}

// --- Pausing ---

void stage_logic::hear_pause_request(world& w) const {
  game_globals& g = globals(w);
  const bool pressed =
      w.input.pressed(key::escape) || w.input.pressed(g.playing_index, pad_button::start);
  const xbox_services* xbox = devices(w).xbox();
  // A cleared stage ignores the buttons, but a constrained console pauses it all the same.
  if ((pressed && !g.stage_clear) || (xbox != nullptr && xbox->constrained())) g.game_paused = true;
}

// Anyone may ask for a pause by setting game_paused.
void stage_logic::draw_step(world& w) {
  game_globals& g = globals(w);
  // An existing picture means the stage is frozen already. Taking another would replace it with
  // one of the pause itself.
  if (!g.game_paused || frozen_picture_) return;
  if (leaving_) {
    g.game_paused = false;  // a freeze would stop whoever is counting down to the next room
  } else {
    freeze(w);
  }
}

// With the stage asleep behind a picture of it, nothing in it needs to know of pauses.
void stage_logic::freeze(world& w) {
  // Taken while the stage is still awake, and one depth away from this object's own.
  frozen_picture_ = w.take_snapshot(w.view, depth + 1);
  for (instance& each : w.all<instance>()) {
    // This object has to stay awake, since its timers end the pause. The cast works from the
    // object's real type, because runs_while_paused is a separate base and not a kind of instance.
    const bool exempt = &each == this || each.type().persistent ||
                        dynamic_cast<const runs_while_paused*>(&each) != nullptr;
    if (!exempt) w.deactivate(each);
  }
}

void stage_logic::thaw(world& w) {
  globals(w).game_paused = false;
  frozen_picture_.reset();
}

void stage_logic::leave_in(double frames) {
  // Set at once, not when the timer goes off, so that no pause can begin in between.
  leaving_ = true;
  timers.set(clear_pause_flag, frames);
}

void stage_logic::draw(const world& /*w*/, canvas& c) const {
  if (frozen_picture_) c.picture(frozen_picture_, c.view().corner());
}

// --- The run's result ---

double stage_logic::total_in_hundreths() const { return hundredths_for(timed_frames_); }

std::string stage_logic::time_string() const {
  return timed_frames_ == 0 ? "00:00:00" : time_string_for(timed_frames_);
}

void stage_logic::record_stage_star(world& w) const {
  game_globals& g = globals(w);
  // Keeps each stage in the list once, so that its size counts different stages.
  if (std::ranges::count(g.progress->stars_list, stage_number(w)) == 0) {
    g.progress.edit().stars_list.push_back(stage_number(w));
    save_game(w);
  }
  // Checked even when the star is not new, so progress that already holds 43 stars still unlocks
  // the mode. The flag keeps the trophy from being asked for on every later clear.
  if (g.progress->stars_list.size() >= stars_for_possum_mode && !g.possum_mode_unlocked) {
    g.possum_mode_unlocked = true;
    unlock_trophy(w, trophy::possum_mode);
    save_game(w);
  }
}

QUORBEL_OBJECT(stage_logic);

}  // namespace quorbel
