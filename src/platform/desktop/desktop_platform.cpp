/*
 * Ties the game to the desktop: the system's clocks, the error stream, and a window that it points
 * to without owning, so the window must outlive it.
 */
#include "platform/desktop/desktop_platform.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iostream>

#include "platform/desktop/game_window.h"

namespace quorbel {

date_time desktop_clock::local_time() const {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  tzset();  // the game may be left open on a journey
  localtime_r(&now, &parts);
  // The C library counts years from 1900 and months from 0. It may also give 60 for a leap second,
  // which is held at 59.
  return {.year = parts.tm_year + 1900,
          .month = parts.tm_mon + 1,
          .day = parts.tm_mday,
          .hour = parts.tm_hour,
          .minute = parts.tm_min,
          .second = std::min(parts.tm_sec, 59)};
}

double desktop_clock::universal_time() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void console_log::write(std::string_view line) { std::cerr << line << '\n'; }

desktop_platform::desktop_platform(game_window& window) : window_(&window) {
  saves.work_in_background();
  // If SDL cannot tell the size, the device keeps the one it had.
  if (SDL_Rect display{}; SDL_GetDisplayBounds(0, &display) == 0) {
    device.display_width = display.w;
    device.display_height = display.h;
  }
}

pad_motors& desktop_platform::motors() { return window_->motors(); }

void desktop_platform::poll() {
  device.paused_by_system = window_->minimised();
  net_.poll(answers);
}

}  // namespace quorbel
