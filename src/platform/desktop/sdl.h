#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

// Owners for what SDL hands out.

namespace quorbel {

// A device that the game cannot do without has failed. The message is ready to be shown.
class device_error : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

template <auto Release>
struct released_by {
  template <class T>
  void operator()(T* owned) const {
    Release(owned);
  }
};

template <class T, auto Release>
using owned = std::unique_ptr<T, released_by<Release>>;

using owned_window = owned<SDL_Window, SDL_DestroyWindow>;
using owned_renderer = owned<SDL_Renderer, SDL_DestroyRenderer>;
using owned_texture = owned<SDL_Texture, SDL_DestroyTexture>;
using owned_surface = owned<SDL_Surface, SDL_FreeSurface>;

// What SDL has just made, or a device_error with SDL's reason.
template <class T>
T* required(T* made, const char* what) {
  if (made == nullptr) {
    throw device_error(std::string("cannot make ") + what + ": " + SDL_GetError());
  }
  return made;
}

// Keeps one of SDL's subsystems running, if it would start.
class sdl_subsystem {
 public:
  explicit sdl_subsystem(Uint32 which) : which_(which), running_(SDL_InitSubSystem(which) == 0) {}
  sdl_subsystem(const sdl_subsystem&) = delete;
  sdl_subsystem& operator=(const sdl_subsystem&) = delete;
  ~sdl_subsystem() {
    if (running_) SDL_QuitSubSystem(which_);
  }

  bool running() const { return running_; }

 private:
  Uint32 which_;
  bool running_;
};

}  // namespace quorbel
