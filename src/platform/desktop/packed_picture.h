#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/desktop/bitmap.h"

namespace quorbel {

// A big picture as runs along its rows. Painting in software waits for memory far longer than it
// computes, and scenery is mostly gaps and flat colour: this way only its edges have to be read.
class packed_picture {
 public:
  explicit packed_picture(const bitmap& picture);

  // Covers `target` with the part of the picture that begins at `corner`.
  void paint(const bitmap& target, SDL_Point corner, colour tint, std::uint8_t alpha) const;

 private:
  struct run {
    std::int16_t start = 0;
    std::int16_t end = 0;
    bool flat = false;
    std::uint32_t paint = 0;  // the colour of a flat run; for any other, its place in `details_`
  };

  void add(std::span<const std::uint32_t> pixels, int x);
  std::span<const run> runs_of(int y) const;

  std::vector<run> runs_;
  std::vector<std::size_t> row_starts_;  // in `runs_`, with one more for the end
  std::vector<std::uint32_t> details_;
};

}  // namespace quorbel
