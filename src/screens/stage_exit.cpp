/*
 * Runs a short-lived object that silences the stage, covers the view and changes the room on two
 * timers. It runs while paused, so the countdown works from a pause menu too.
 */
#include "screens/stage_exit.h"

#include <algorithm>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "screens/menu_input.h"
#include "stage/stage_logic.h"
#include "stage/transitions.h"

namespace quorbel {

// Counts down to the change of room.
struct stage_exit : object<stage_exit>, runs_while_paused {
  enum : timer_id { cover_view, change_room };

  static constexpr int frames_to_cover = 12;
  static constexpr int frames_to_thaw = 120;
  static constexpr int frames_to_change = 138;

  way_out way = way_out::home;

  void create(world& w) override {
    // Stopping comes first, or it would cut off the click as well.
    w.audio.stop_all();
    click(w);
    for (stage_logic& stage : w.all<stage_logic>()) stage.leave_in(frames_to_thaw);
    timers.set(cover_view, frames_to_cover);
    timers.set(change_room, frames_to_change);
  }

  void on_timer(world& w, timer_id timer) override { timer == cover_view ? cover(w) : leave(w); }

  void cover(world& w) const {
    const transitions& effects = room_transitions(w);
    way == way_out::home ? effects.spin_transition_out(w) : effects.transition_out(w);
  }

  void leave(world& w) const {
    w.audio.stop_all();
    apply_sound_settings(w);
    // A restart returns here and leaves highest_level alone.
    if (way == way_out::restart) return w.restart_room();
    raise_highest_level(w);
    w.go_to_room("PQLanding");
  }
};

// create has already run when way is set, so way may be read in the timers but not there.
void leave_stage(world& w, way_out way) { w.create<stage_exit>({}, 0).way = way; }

void raise_highest_level(world& w) {
  game_globals& g = globals(w);
  // With last_stage_played at 10, a level of 7 rises to 9 and one of 12 stays.
  g.highest_level = std::max(g.highest_level, g.last_stage_played - 1);
}

QUORBEL_OBJECT(stage_exit);

}  // namespace quorbel
