#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw_list.h"
#include "platform/desktop/page_cache.h"

namespace quorbel {

// The part of a frame that is being painted, in the frame's pixels at its scale.
struct paint_area {
  SDL_Rect part{};
  int scale = 1;
};

// Paints a run of commands that has no wave in it, on the device's present target.
//
// It looks through them from the front first, cutting big pictures along a grid: a cell is left out
// when it is empty or hidden behind something opaque, and is copied unblended when it is opaque.
class painter {
 public:
  painter(SDL_Renderer& device, paint_area area);

  // `sources` has an entry for each command. `background`, if any, goes under them all.
  void paint(std::span<const draw_command> commands, std::span<const picture_source> sources,
             std::optional<colour> background);

  // Fills the target with `frame`, a painting of the same area, in shifted strips.
  void ripple(SDL_Texture& frame, const draw_wave& wave);

 private:
  static constexpr int cell_size = 16;

  // Some of a picture that lies pixel for pixel on the target.
  struct piece {
    std::size_t command = 0;
    SDL_Rect from{};
    SDL_Rect to{};
    bool opaque = false;
  };

  void cut_up(std::span<const draw_command> commands, std::span<const picture_source> sources);
  void cut_up(std::size_t index, const draw_cutout& command, const picture_source& source,
              bool may_hide);
  void fill_uncovered(colour background);
  SDL_Rect cell_at(int column, int row) const;

  void draw(const draw_cutout& command, const picture_source& source);
  void draw(const draw_snapshot& command, const picture_source& source);
  void draw(const draw_rectangle& command, const picture_source& unused);
  void draw(const draw_line& command, const picture_source& unused);
  void draw(const draw_clip& command, const picture_source& unused);
  void draw(const draw_wave&, const picture_source&) {}
  void draw_pieces(std::size_t index, const draw_cutout& command, SDL_Texture& texture);
  void draw_stretched(const draw_cutout& command, const picture_source& source);
  void draw_turned(const draw_cutout& command, const picture_source& source);

  point on_target(point at) const;
  SDL_Rect on_target(rect area) const;

  SDL_Renderer* device_;
  paint_area area_;
  SDL_Rect bounds_;
  int columns_;
  int rows_;
  std::vector<std::uint8_t> covered_;
  std::vector<piece> pieces_;  // the nearest first
  std::optional<SDL_Rect> clip_;
};

}  // namespace quorbel
