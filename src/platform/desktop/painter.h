#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw_list.h"
#include "engine/numbers.h"
#include "platform/desktop/page_cache.h"

namespace quorbel {

// The part of a frame that is being painted, in the frame's pixels at its scale.
struct paint_area {
  SDL_Rect part{};
  int scale = 1;
  std::optional<bitmap> pixels{};  // where the device will put that part, if they can be reached
};

// Paints a run of commands that has no wave in it, on the device's present target.
//
// It looks through them from the front first, cutting big pictures along a grid: a cell is left out
// when it is empty or hidden behind something opaque, and is copied unblended when it is opaque.
// Where it can reach the target's pixels, it leaves the device only lines and stretching.
class painter {
 public:
  painter(SDL_Renderer& device, paint_area area);

  // `sources` has an entry for each command. `background`, if any, goes under them all.
  void paint(std::span<const draw_command> commands, std::span<const picture_source> sources,
             std::optional<colour> background);

  // Fills the target with `frame`, a painting of the same area, in shifted strips.
  void ripple(SDL_Texture& frame, const draw_wave& wave);

  // Shifts the strips of what is on the target already. Only for an area with pixels.
  void ripple_in_place(const draw_wave& wave);

 private:
  static constexpr int cell_size = tile_size;

  // Some of a picture that lies pixel for pixel on the target.
  struct piece {
    std::size_t command = 0;
    SDL_Rect from{};
    SDL_Rect to{};
    bool opaque = false;
  };

  struct strip {
    SDL_Rect area{};
    int shift = 0;
  };

  std::vector<strip> strips_of(const draw_wave& wave) const;

  void cut_up(std::span<const draw_command> commands, std::span<const picture_source> sources);
  void cut_up(std::size_t index, const draw_cutout& command, const picture_source& source,
              bool may_hide);
  bool fills_target(const draw_command& command) const;
  void align_grid(std::span<const draw_command> commands, std::span<const picture_source> sources);
  void fill_uncovered(colour background);
  SDL_Rect cells_at(int column, int row, int count = 1) const;
  SDL_Rect place_of(const draw_cutout& command, const picture_source& source) const;

  void draw(const draw_cutout& command, const picture_source& source);
  void draw(const draw_snapshot& command, const picture_source& source);
  void draw(const draw_rectangle& command, const picture_source& unused);
  void draw(const draw_line& command, const picture_source& unused);
  void draw(const draw_clip& command, const picture_source& unused);
  void draw(const draw_wave&, const picture_source&) {}
  void draw_pieces(std::size_t index, const draw_cutout& command, const picture_source& source);
  void copy(const picture_source& source, const piece& part, colour tint, double alpha);
  void fill(const SDL_Rect& area, colour paint, double alpha);
  void draw_stretched(const draw_cutout& command, const picture_source& source);
  void draw_turned(const draw_cutout& command, const picture_source& source);
  void turn_onto_pixels(const draw_cutout& command, const bitmap& picture);

  SDL_Rect clipped(const SDL_Rect& area) const;
  bitmap pixels_at(const SDL_Rect& area);
  point on_target(point at) const;
  SDL_Rect on_target(rect area) const;

  SDL_Renderer* device_;
  paint_area area_;
  SDL_Rect bounds_;
  SDL_Point grid_{};  // the first cell's corner, at or before the target's
  int columns_;
  int rows_;
  std::vector<std::uint8_t> covered_;
  std::vector<piece> pieces_;  // the nearest first
  std::optional<SDL_Rect> clip_;
};

}  // namespace quorbel
