#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/fingers.h"
#include "platform/desktop/renderer.h"

namespace quorbel {

// The window itself, and the frames shown in it.
class display {
 public:
  // Throws device_error when there is no screen to open it on.
  explicit display(const std::string& content_folder);

  // `new_scene` says that what earlier frames showed is unlikely to be needed again.
  void show(const draw_list& frame, bool new_scene);
  void expect_pages(std::vector<int> pages) { renderer_.expect_pages(std::move(pages)); }

  void toggle_full_screen();
  bool minimised() const { return has_flag(SDL_WINDOW_MINIMIZED); }
  view_placement placement() const;

 private:
  bool has_flag(Uint32 flag) const { return (SDL_GetWindowFlags(window_.get()) & flag) != 0; }

  sdl_subsystem video_;
  owned_window window_;
  owned_renderer device_;
  renderer renderer_;
  SDL_Point frame_size_;
};

}  // namespace quorbel
