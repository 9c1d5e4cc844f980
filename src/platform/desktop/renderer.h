#pragma once

#include <array>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw_list.h"
#include "platform/desktop/page_cache.h"
#include "platform/desktop/painter.h"

namespace quorbel {

// The largest rectangle of the frame's shape in the middle of a screen.
SDL_Rect letterbox(int frame_width, int frame_height, int screen_width, int screen_height);

// Turns draw lists into pixels on one of SDL's renderers, accelerated or not.
//
// A frame is painted at exactly one or two times its size, where every tile meets its neighbours,
// and only then stretched to the screen as a whole.
class renderer {
 public:
  renderer(SDL_Renderer& device, const std::string& content_folder);

  // Paints the frame as large as the device's screen allows, between black bars. Throws
  // content_error for a page that cannot be read.
  // It is quicker when it is given the surface that a software device paints on.
  void render(const draw_list& frame, SDL_Surface* surface = nullptr);

  // Makes room for a new scene: drops the pages that its first frame does not use.
  void drop_pages_unused_by(const draw_list& frame) { pages_.drop_unused_by(frame); }

  // Pages that the scene will come to. One is loaded with each frame from now on.
  void expect_pages(std::vector<int> pages) { pages_.expect(std::move(pages)); }
  int pages_loaded() const { return pages_.pages_loaded(); }

 private:
  struct kept_snapshot {
    std::weak_ptr<const draw_list> frame;
    int reduction = 1;
    owned_texture texture;
    SDL_Rect area{};
  };

  // A texture to paint on, made anew when another size is asked for.
  class easel {
   public:
    SDL_Texture& sized(SDL_Renderer& device, const SDL_Rect& area);

   private:
    owned_texture texture_;
    SDL_Point size_{};
  };

  void choose_scale(const draw_list& frame, const SDL_Rect& shown);
  std::vector<picture_source> fetch_sources(const draw_list& frame);
  picture_source fetch_snapshot(const draw_snapshot& command);
  owned_surface develop(const draw_list& frame, int reduction);
  void paint(const draw_list& frame, std::span<const picture_source> sources,
             const paint_area& area, SDL_Texture* target, SDL_Point at = {});

  SDL_Renderer* device_;
  bool accelerated_;
  page_cache pages_;
  std::list<kept_snapshot> snapshots_;
  easel unstretched_;
  std::array<easel, 2> before_wave_;
};

}  // namespace quorbel
