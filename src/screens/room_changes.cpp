/*
 * Carries out the changes between the menu rooms and the stage. leave_room makes a room_exit,
 * which covers the view after 12 frames and changes the room after 138, or after 60 when going
 * back by a wipe. open_side_room does the opposite for a room just entered, holding it black
 * before wiping it in.
 */
#include "screens/room_changes.h"

#include <algorithm>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "screens/menu_input.h"
#include "stage/black_overlay.h"
#include "stage/stage_logic.h"
#include "stage/transitions.h"

namespace quorbel {

// Counts down to the change of room.
struct room_exit : object<room_exit>, runs_while_paused {
  enum : timer_id { cover_view, change_room };

  static constexpr int frames_to_cover = 12;
  static constexpr int frames_to_thaw = 120;
  static constexpr int frames_to_change = 138;
  static constexpr int frames_to_change_by_wipe = 60;

  way_out way = way_out::home;

  void create(world& w) override {
    if (auto* stage = w.first<stage_logic>()) {
      w.audio.stop_all();
      // The stage is released at frame 120, ahead of the change of room at 138.
      stage->leave_in(frames_to_thaw);
    }
    // Must follow stop_all, which would otherwise cut the click off.
    click(w);
    timers.set(cover_view, frames_to_cover);
    timers.set(change_room, way == way_out::back ? frames_to_change_by_wipe : frames_to_change);
  }

  void on_timer(world& w, timer_id timer) override { timer == cover_view ? cover(w) : leave(w); }

  void cover(world& w) const {
    transitions& effects = room_transitions(w);
    switch (way) {
      case way_out::home:
      case way_out::help: return effects.spin_transition_out(w);
      case way_out::restart: return effects.transition_out(w);
      case way_out::back: return effects.start_wipe(w, wipe::out_right);
    }
  }

  void leave(world& w) const {
    // Going back keeps the sound playing across the change of room.
    if (way != way_out::back) w.audio.stop_all();
    apply_sound_settings(w);
    if (way == way_out::restart) return w.restart_room();
    if (way == way_out::help) return w.go_to_room("CutscenePQIntro");
    // Both home and back end at the landing, and this flag tells it which one happened: true for
    // back, false for home.
    globals(w).come_from_settings = way == way_out::back;
    raise_highest_level(w);
    w.go_to_room("PQLanding");
  }
};

// Keeps a side room black for 18 frames, then swaps the overlay for a wipe and removes itself.
struct side_room_cover : object<side_room_cover> {
  enum : timer_id { uncover };

  static constexpr int covered_frames = 18;

  void create(world& w) override {
    lay_black_overlay(w);
    timers.set(uncover, covered_frames);
  }

  void on_timer(world& w, timer_id /*timer*/) override {
    w.remove_all<black_overlay>();
    room_transitions(w).start_wipe(w, wipe::in_left);
    w.remove(*this);
  }
};

void leave_room(world& w, way_out way) {
  // The way is set in the initialiser because create already needs it to choose the delay.
  w.create<room_exit>({}, 0, [&](room_exit& exit) { exit.way = way; });
}

void open_side_room(world& w) {
  w.activate_all();
  w.create<side_room_cover>({}, 0);
}

void raise_highest_level(world& w) {
  game_globals& g = globals(w);
  // Never lowers the level: after stage 8, a highest level of 3 becomes 7, but one of 9 stays 9.
  g.highest_level = std::max(g.highest_level, g.last_stage_played - 1);
}

QUORBEL_OBJECT(room_exit);
QUORBEL_OBJECT(side_room_cover);

}  // namespace quorbel
