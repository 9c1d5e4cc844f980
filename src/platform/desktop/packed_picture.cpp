/*
 * Stores a picture as runs of one flat colour or of copied pixels, with nothing kept for clear
 * groups, and paints from those. The constructor cuts each row into groups, and `add` drops a
 * group, joins it to the run before or starts a new run. `row_starts_` lets `runs_of` cut out one
 * row. `paint` clips its runs to the target and leaves the pixels under gaps as they are.
 */
#include "platform/desktop/packed_picture.h"

#include <algorithm>

#include "platform/desktop/blending.h"

namespace quorbel {
namespace {

// Runs are made of groups of this many pixels. Shorter ones would cost more than they save.
constexpr int group_length = 8;

}  // namespace

packed_picture::packed_picture(const bitmap& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    row_starts_.push_back(runs_.size());
    for (int x = 0; x < picture.width(); x += group_length) {
      const std::size_t length = std::min(group_length, picture.width() - x);
      add({picture.row(y) + x, length}, x);
    }
  }
  row_starts_.push_back(runs_.size());
  runs_.shrink_to_fit();
  details_.shrink_to_fit();
}

void packed_picture::add(std::span<const std::uint32_t> pixels, int x) {
  if (std::ranges::all_of(pixels, blending::is_clear)) return;
  // Compares each pixel with the next; a group of one pixel counts as flat.
  const bool flat = std::ranges::equal(pixels.first(pixels.size() - 1), pixels.subspan(1));
  // Made before the pixels are inserted, so that the size of `details_` is the place where they
  // will begin. Sixteen bits limit a picture to a width of 32767.
  const run next{static_cast<std::int16_t>(x), static_cast<std::int16_t>(x + pixels.size()), flat,
                 flat ? pixels.front() : static_cast<std::uint32_t>(details_.size())};
  if (!flat) details_.insert(details_.end(), pixels.begin(), pixels.end());

  const auto leads_to_next = [&](const run& last) {
    return last.end == x && last.flat == flat && (!flat || last.paint == next.paint);
  };
  // The first test keeps a run from growing out of the row above. Detailed runs can join because
  // their pixels follow one another in `details_`.
  if (runs_.size() > row_starts_.back() && leads_to_next(runs_.back())) {
    runs_.back().end = next.end;
  } else {
    runs_.push_back(next);
  }
}

// The target may reach past the picture's sides but not past its top or bottom, since rows are
// looked up unchecked.
void packed_picture::paint(const bitmap& target, SDL_Point corner, colour tint,
                           std::uint8_t alpha) const {
  const blending::pixel look = blending::pixel_of(tint, alpha);
  const int right = corner.x + target.width();
  for (int y = 0; y < target.height(); ++y) {
    for (const run& each : runs_of(corner.y + y)) {
      if (each.end <= corner.x) continue;
      if (each.start >= right) break;

      // With `corner.x` 20 and a target 10 wide, a run from 16 to 40 starts at 20, has length 10
      // and skips 4 of its own pixels.
      const int start = std::max<int>(each.start, corner.x);
      const int length = std::min<int>(each.end, right) - start;
      blending::pixel* const to = target.row(y) + (start - corner.x);
      if (each.flat) {
        blending::fill_row(to, length, each.paint, look);
      } else {
        blending::blend_row(to, &details_[each.paint + (start - each.start)], length, look);
      }
    }
  }
}

std::span<const packed_picture::run> packed_picture::runs_of(int y) const {
  return std::span(runs_).subspan(row_starts_[y], row_starts_[y + 1] - row_starts_[y]);
}

}  // namespace quorbel
