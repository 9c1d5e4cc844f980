#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/shared.h"
#include "engine/world.h"
#include "frame/theme.h"

namespace quorbel {

// One for each day of the year; the last is 29 February's. Tables by stage leave entry 0 unused.
inline constexpr int stage_count = 366;

inline constexpr int boss_count = 15;
inline constexpr int costume_slots = 51;
inline constexpr double no_time = 60000;  // hundredths: ten minutes

enum class platform_family : std::uint8_t {
  xbox_one = 0,
  playstation = 1,
  nintendo_switch = 2,
  windows = 4,
  other = 6,
};

// The lists of the save file.
struct progress_lists {
  std::vector<int> stars_list;
  std::vector<int> hard_list;
  std::vector<std::string> best_times = std::vector<std::string>(stage_count + 1, "10:00.00");
  std::vector<double> best_times_h = std::vector<double>(stage_count + 1, no_time);
  std::vector<bool> costumes_unlocked = first_costume_only();

  static std::vector<bool> first_costume_only() {
    std::vector<bool> unlocked(costume_slots);
    unlocked[0] = true;
    return unlocked;
  }
};

// What the save file keeps.
struct saved_globals {
  bool sound_disabled = false;
  bool music_disabled = false;
  bool vibrate = true;
  bool show_timer = false;
  bool direction_hint = true;
  bool custom_direction_hint = false;
  double custom_direction_hint_pos = 24;
  bool hard_mode = false;

  int highest_level = 0;
  int last_stage_played = 0;
  int streak = 0;
  int last_streak_day = 0;
  int stars_got = 0;
  std::string character = "pibbet";
  std::string current_notification = "none";
  bool tutorial_complete = false;
  bool lb_message_shown = false;
  shared<progress_lists> progress;
};

// What the objects of every room share. It lives in the world and is copied with it.
struct game_globals : saved_globals {
  // The platform, fixed at start-up.
  platform_family console_mode = platform_family::windows;
  bool mobile = false;
  bool tablet = false;
  bool ps5 = false;
  bool interpolate = false;  // the finished frame is smoothed as it is scaled to the display
  int screen_width = 960;
  int screen_height = 540;

  // The player's devices. His accounts are in frame/accounts.h.
  int playing_index = 0;
  bool keyboard_mode = true;
  bool mobile_controller = false;
  std::optional<double> timestamp_offset;  // network time less the device's, in seconds

  // Freezes.
  bool game_error = false;
  bool controller_error = false;
  bool os_paused = false;
  bool game_paused = false;

  // Modes.
  bool timer_mode = false;
  bool possum_mode = false;
  bool possum_mode_unlocked = false;

  // The running stage.
  theme stage_type = theme::none;
  bool alt_pal = false;
  bool gameover = false;
  bool stage_clear = false;
  bool checkpoint_passed = false;
  bool star_collected = false;
  bool dialog_box_open = false;
  bool dialog_read = false;
  bool tomatilda_dialog_read = false;
  bool dolphin_dialog_read = false;
  std::array<bool, boss_count + 1> boss_dialog_read{};  // by the boss's number
  int camera_boundary_number = 1;
  bool camera_peek = false;
  double camerax = 0;  // the view's corner, shake included, as the room's camera publishes it
  double cameray = 0;

  // Between the screens.
  bool come_from_settings = false;
  int dow = 0;  // the weekday on which the day's stage was started; 0 is Sunday

  // Between the pages of the world map.
  bool start_overworld_music = false;
  bool map_enter_left = false;
  bool map_enter_right = false;
  bool overworld_entered_left = false;
  bool overworld_entered_right = false;
  bool wipe_in_left = false;
  bool wipe_in_right = false;
  bool played_from_map = false;  // the stage running was chosen on a world map, not the landing

  rect screen() const {
    return {camerax, cameray, static_cast<double>(screen_width),
            static_cast<double>(screen_height)};
  }
};

inline game_globals& globals(world& w) { return w.state<game_globals>(); }
inline const game_globals& globals(const world& w) { return w.state<game_globals>(); }

inline bool on_screen(const world& w, const instance& thing) {
  return globals(w).screen().strictly_contains(thing.position());
}

}  // namespace quorbel
