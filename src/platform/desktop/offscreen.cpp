/*
 * Paints frames through SDL's software renderer into a surface in memory, from which pixels are
 * then read or saved.
 */
#include "platform/desktop/offscreen.h"

#include <SDL_image.h>

#include "platform/desktop/pixels.h"

namespace quorbel {

// The order of the members matters: the device paints into the surface, and the renderer works
// through the device.
offscreen::offscreen(int width, int height, const std::string& content_folder)
    : surface_(blank_surface(width, height, without_alpha)),
      device_(required(SDL_CreateSoftwareRenderer(surface_.get()), "a renderer")),
      renderer_(*device_, content_folder) {}

void offscreen::render(const draw_list& frame) {
  renderer_.render(frame, surface_.get());
  // SDL queues drawing commands, and the surface is sure to hold them only after the flush.
  SDL_RenderFlush(device_.get());
}

void offscreen::render_by_device(const draw_list& frame) {
  renderer_.render(frame);
  SDL_RenderFlush(device_.get());
}

colour offscreen::pixel(int x, int y) const { return rgb(row_of(*surface_, y)[x]); }

void offscreen::save_png(const std::string& path) const {
  if (IMG_SavePNG(surface_.get(), path.c_str()) != 0) {
    throw device_error("cannot write " + path + ": " + IMG_GetError());
  }
}

void save_png(const draw_list& frame, const std::string& content_folder, const std::string& path) {
  offscreen screen(frame.width, frame.height, content_folder);
  screen.render(frame);
  screen.save_png(path);
}

}  // namespace quorbel
