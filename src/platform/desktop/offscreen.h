#pragma once

#include <string>

#include "engine/draw_list.h"
#include "platform/desktop/renderer.h"

namespace quorbel {

// A screen in memory. It needs no display.
class offscreen {
 public:
  offscreen(int width, int height, const std::string& content_folder);

  void render(const draw_list& frame);

  // As on a graphics card, whose pixels are out of reach: the device does all the painting.
  void render_by_device(const draw_list& frame);

  renderer& pictures() { return renderer_; }

  colour pixel(int x, int y) const;

  // Throws device_error.
  void save_png(const std::string& path) const;

 private:
  owned_surface surface_;
  owned_renderer device_;
  renderer renderer_;
};

// Writes the frame at its own size.
void save_png(const draw_list& frame, const std::string& content_folder, const std::string& path);

}  // namespace quorbel
