/*
 * Opens SDL's video, a window and a renderer, then shows frames in that window and tells where
 * they lie in it. Hints steer SDL's choices, so each is set before the call that reads it. The
 * size of the last frame shown is remembered, because the placement is worked out from it.
 */
#include "platform/desktop/display.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/desktop/pixels.h"

namespace quorbel {
namespace {

constexpr SDL_Point usual_size{960, 540};

// SDL falls back on these when it finds no screen.
bool is_invisible(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Without a card, OpenGL is still on offer, emulated: slower to start and to draw than SDL's own
// software, and several times the memory.
bool has_graphics_card() {
#ifdef __linux__
  static constexpr std::array device_files{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
  return std::ranges::any_of(device_files, [](const char* path) {
    std::error_code counts_as_none;
    // With an error code to fill, a path that cannot be looked at gives false instead of throwing.
    return std::filesystem::exists(path, counts_as_none);
  });
#else
  return true;
#endif
}

// The environment overrules these hints.
void choose_renderer(std::string_view video_driver) {
  if (!has_graphics_card()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

  // Read back rather than assumed, since the environment may have chosen another driver than the
  // one set above.
  const char* const chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (video_driver == "x11" && chosen != nullptr && std::string_view(chosen) == "software") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  }
}

owned_window open_window(const sdl_subsystem& video) {
  // The order matters: without video SDL has no driver to name and gives null, which cannot become
  // a string_view.
  if (!video.running() || is_invisible(SDL_GetCurrentVideoDriver())) {
    throw device_error("there is no display to open a window on");
  }
  choose_renderer(SDL_GetCurrentVideoDriver());
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  SDL_StopTextInput();  // or an input method would take the letter keys for itself

  SDL_Rect desk{};
  SDL_GetDisplayUsableBounds(0, &desk);
  // The window doubles only where there is room to spare: a usable desk of 2560 by 1400 gets 1920
  // by 1080, but one of exactly 1920 by 1080 gets 960 by 540. If the bounds cannot be had, the
  // desk stays at zero and the zoom at 1.
  const int zoom = desk.w > 2 * usual_size.x && desk.h > 2 * usual_size.y ? 2 : 1;
  owned_window window(
      required(SDL_CreateWindow("Quorbel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                usual_size.x * zoom, usual_size.y * zoom,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
               "a window"));
  SDL_SetWindowMinimumSize(window.get(), usual_size.x / 2, usual_size.y / 2);
  return window;
}

owned_renderer open_device(SDL_Window& window) {
  // Any driver that can draw to textures will do, and SDL's software is the last resort.
  SDL_Renderer* device = SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (device == nullptr) device = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
  return owned_renderer(required(device, "a renderer"));
}

// Outside a login session Wayland cannot be there, and its library complains aloud when asked.
sdl_subsystem start_video() {
#ifdef __linux__
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
#endif
  return sdl_subsystem(SDL_INIT_VIDEO);
}

}  // namespace

// Each member is built from the ones before it, so their order in the class must stay as it is. It
// also makes them go in reverse, the window before the video it needs.
display::display(const std::string& content_folder)
    : video_(start_video()),
      window_(open_window(video_)),
      device_(open_device(*window_)),
      renderer_(*device_, content_folder),
      frame_size_(usual_size) {}

void display::show(const draw_list& frame, bool new_scene) {
  // Keeps an empty frame from setting a width of zero, by which placement() would divide.
  if (frame.width <= 0 || frame.height <= 0) return;
  frame_size_ = {frame.width, frame.height};
  if (new_scene) renderer_.drop_pages_unused_by(frame);
  renderer_.render(frame, is_software(*device_) ? SDL_GetWindowSurface(window_.get()) : nullptr);
  SDL_RenderPresent(device_.get());
}

void display::toggle_full_screen() {
  // Asks the window itself, so there is no flag of our own to fall out of step. The desktop kind
  // of full screen includes this bit too.
  const bool full = has_flag(SDL_WINDOW_FULLSCREEN);
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

view_placement display::placement() const {
  SDL_Point size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  const SDL_Rect shown = letterbox(frame_size_.x, frame_size_.y, size.x, size.y);
  // A frame 960 wide that is shown 1920 wide has a scale of 2. Counting the shown width as at
  // least 1 keeps the scale above zero in a tiny window.
  return {.window_size = {1.0 * size.x, 1.0 * size.y},
          .corner = {1.0 * shown.x, 1.0 * shown.y},
          .scale = std::max(1.0, 1.0 * shown.w) / frame_size_.x};
}

}  // namespace quorbel
