/*
 * Resets the stage and dialogue flags in the globals on entering the landing, keeps the screen
 * black for a moment, then starts the music if it is not playing and uncovers the view.
 */
#include <algorithm>
#include <utility>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/saving.h"
#include "stage/black_overlay.h"
#include "stage/stage_logic.h"
#include "stage/transitions.h"

namespace quorbel {

// The landing's controller: it clears what a stage leaves behind, and uncovers the screen.
struct pq_landing : object<pq_landing> {
  enum : timer_id { uncover };

  static constexpr int first_daily_boss = 11;
  static constexpr int covered_frames = 18;

  void create(world& w) override {
    w.activate_all();
    game_globals& g = globals(w);
    // exchange sets the flag and gives its old value, so the game is saved here only if the mode
    // was still locked.
    if (g.progress->stars_list.size() >= stars_for_possum_mode &&
        !std::exchange(g.possum_mode_unlocked, true)) {
      save_game(w);
    }
    // The first 11 entries, 0 to 10, keep their state.
    std::fill(g.boss_dialog_read.begin() + first_daily_boss, g.boss_dialog_read.end(), false);
    g.tomatilda_dialog_read = g.dolphin_dialog_read = g.dialog_box_open = false;
    g.played_from_map = false;
    g.checkpoint_passed = g.star_collected = false;

    lay_black_overlay(w);
    timers.set(uncover, covered_frames);
  }

  // Back from the settings or the costumes, the music is still playing.
  void on_timer(world& w, timer_id /*timer*/) override {
    constexpr sound_id music = "snd_pq_landing"_sound;
    w.remove_all<black_overlay>();
    // Read and cleared in one go, so the flag serves for a single arrival.
    const bool from_menus = std::exchange(globals(w).come_from_settings, false);
    if (!w.audio.playing(music)) {
      // Music that is switched off still loops, at gain 0.
      w.audio.set_gain(music, globals(w).music_disabled ? 0 : 1);
      w.audio.loop(music);
    }
    if (from_menus) {
      room_transitions(w).start_wipe(w, wipe::in_left);
    } else {
      room_transitions(w).transition_in(w);
    }
  }
};
QUORBEL_OBJECT(pq_landing);

}  // namespace quorbel
