/*
 * Turns a named pattern into motor strengths or, on the PlayStation 5, into a haptic sound for the
 * pad in play. Both forms of play_rumble look up a row of their table and meet in play, which
 * checks the settings and picks the device. The haptic way needs the listener masks that
 * setup_haptic_emitters stores in the world's state, so that has to run first.
 */
#include "frame/rumble.h"

#include <array>
#include <string>

#include "frame/global_controller.h"
#include "frame/globals.h"
#include "platform/consoles.h"
#include "platform/platform.h"

namespace quorbel {
namespace {

// Compared exactly, as a mark and not a length: such a pattern sets no end_rumble timer.
constexpr double until_stopped = 0;
constexpr int driven_by_sound = 1;  // a vibration mode of the PlayStation 5
constexpr int haptic_pads = 4;

struct pattern_info {
  double strength;
  double frames;
  sound_id haptic;
};

// In the order of `rumble`. The rocket room has no haptic sound.
constexpr std::array<pattern_info, 13> patterns = {{
    {0.04, 2.4, "snd_haptic_small_thud"_sound},
    {0.3, 3, "snd_haptic_thud"_sound},
    {0.5, 1.2, "snd_haptic_dead"_sound},
    {0.3, 9, "snd_haptic_spring"_sound},
    {0.2, 4.8, "snd_haptic_star"_sound},
    {0.2, 4.8, "snd_haptic_item"_sound},
    {0.01, 9.6, "snd_haptic_crumble"_sound},
    {0.3, 6, "snd_haptic_balloon"_sound},
    {0.2, 3.6, "snd_haptic_boss_pop"_sound},
    {0.3, 6, "snd_haptic_boss_pop"_sound},  // emerge
    {0.2, 6, "snd_haptic_exit"_sound},
    {0.3, until_stopped, {}},  // rocket_room
    {0.4, 72, "snd_haptic_screech"_sound},
}};

struct sided_pattern_info {
  double strength;
  double frames;
  sound_id left_haptic;
  sound_id right_haptic;
};

// In the order of `sided_rumble`.
constexpr std::array<sided_pattern_info, 7> sided_patterns = {{
    {0.04, 2.4, "snd_haptic_small_thud_left"_sound, "snd_haptic_small_thud_right"_sound},
    {0.03, 3.6, "snd_haptic_crate_left"_sound, "snd_haptic_crate_right"_sound},
    {0.5, 9, "snd_haptic_big_thud_left"_sound, "snd_haptic_big_thud_right"_sound},
    {0.02, 1.2, "snd_haptic_spike_left"_sound, "snd_haptic_spike_right"_sound},
    {0.5, 3.6, "snd_haptic_block_left"_sound, "snd_haptic_block_right"_sound},
    {0.3, 18, "snd_haptic_cannon_left"_sound, "snd_haptic_cannon_right"_sound},
    {0.3, 15, "snd_haptic_explode_left"_sound, "snd_haptic_explode_right"_sound},
}};

struct haptic_emitters {
  std::array<std::uint32_t, haptic_pads> listener_masks{};
};

void play_haptic(world& w, int pad, sound_id haptic) {
  // An empty sound means that the pattern has no haptic form. A pad beyond the fourth has no mask,
  // and at() would throw for it.
  if (!haptic || pad >= haptic_pads) return;
  w.audio.play(haptic, sound_output::pad_haptics,
               w.state<haptic_emitters>().listener_masks.at(pad));
}

void play(world& w, double left, double right, double frames, sound_id haptic) {
  const game_globals& g = globals(w);
  if (!g.vibrate || g.keyboard_mode) return;
  if (g.ps5) {
    // Strength and frames go unused here: the sound itself carries the pattern.
    play_haptic(w, g.playing_index, haptic);
  } else if (left > 0 || right > 0) {
    devices(w).motors().set(g.playing_index, left, right);
    if (frames != until_stopped) {
      the_global_controller(w).timers.set(global_controller::end_rumble, frames);
    }
  }
}

}  // namespace

void play_rumble(world& w, rumble pattern) {
  // The enumerator is the row: thud is 1, so both motors get 0.3 for 3 frames. Without a row for a
  // new enumerator, at() throws.
  const auto& [strength, frames, haptic] = patterns.at(static_cast<std::size_t>(pattern));
  play(w, strength, strength, frames, haptic);
}

void play_rumble(world& w, sided_rumble pattern, side where) {
  const sided_pattern_info& info = sided_patterns.at(static_cast<std::size_t>(pattern));
  if (where == side::left) {
    // The motor of the other side gets 0: a crate on the left sets 0.03 and 0.
    play(w, info.strength, 0, info.frames, info.left_haptic);
  } else {
    play(w, 0, info.strength, info.frames, info.right_haptic);
  }
}

// The vibrate setting is not asked, so motors that already run can be stopped after the player has
// switched it off.
void stop_rumble(world& w) { devices(w).motors().set(globals(w).playing_index, 0, 0); }

void setup_haptic_emitters(world& w) {
  playstation_services& console = *devices(w).playstation();
  console.set_vibration_mode(globals(w).playing_index, driven_by_sound);
  for (const audio_listener& listener : console.audio_listeners()) {
    for (int pad = 0; pad < haptic_pads; ++pad) {
      // The names count from 1 and the pads from 0: "controller1-vibration" belongs to pad 0.
      if (listener.name == "controller" + std::to_string(pad + 1) + "-vibration") {
        w.state<haptic_emitters>().listener_masks.at(pad) = listener.mask;
      }
    }
  }
}

}  // namespace quorbel
