/*
 * Paints a run of draw commands in two passes over the same list. The first goes from the nearest
 * command to the farthest, cuts pictures that are neither scaled nor turned into pieces along a
 * grid, and marks the cells that something opaque hides. The second fills the unmarked cells with
 * the background and then paints from the farthest to the nearest, taking pieces off the end of
 * the stack that the first pass built. Both passes rely on commands and sources sharing their
 * indices. Pixels are written directly where the target and the source can be reached, and go
 * through SDL otherwise; waves are a separate step that shifts strips of a finished picture.
 */
#include "platform/desktop/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/numbers.h"

namespace quorbel {
namespace {

// The tipping point lies just off the half. A camera that glides to rest on a half pixel would
// otherwise have some tiles round up and their neighbours down.
int snapped(double position) {
  // The limit keeps the conversion to int in range, and also the widths that callers get by
  // subtracting two results, which reach 2e8 at most.
  constexpr double far_off = 1e8;
  return round_down(std::clamp(position, -far_off, far_off) + 0.501);
}

Uint8 alpha_byte(double alpha) {
  return static_cast<Uint8>(round_nearest(std::clamp(alpha, 0.0, 1.0) * 255));
}

// Both passes must use this same test. Pieces cut for a command that paint() then drew in another
// way would stay on the stack and block those of all later commands. A mirrored picture has a
// scale of -1 and does not qualify.
bool lies_pixel_for_pixel(const draw_cutout& command) {
  return command.xscale == 1 && command.yscale == 1 && command.angle == 0;
}

// Areas that do not meet give a width or height of zero or less, which is_empty catches: spans 0
// to 10 and 20 to 25 give a width of -10. Overlapping such a result again leaves it empty.
inline SDL_Rect overlap_of(const SDL_Rect& a, const SDL_Rect& b) {
  const int x = std::max(a.x, b.x);
  const int y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.w, b.x + b.w) - x, std::min(a.y + a.h, b.y + b.h) - y};
}

bool is_empty(const SDL_Rect& area) { return area.w <= 0 || area.h <= 0; }

// Of a parallelogram with these two sides.
SDL_Rect box_around(point corner, point side, point other) {
  // Measured from the corner, the other three corners lie at side, other and their sum, so the
  // least and greatest of the four bound the shape. With sides (3, 0) and (0, -2) the box runs
  // from -2 to 0 vertically.
  const auto [left, right] = std::minmax({0.0, side.x, other.x, side.x + other.x});
  const auto [top, bottom] = std::minmax({0.0, side.y, other.y, side.y + other.y});
  const int x = snapped(corner.x + left);
  const int y = snapped(corner.y + top);
  return {x, y, snapped(corner.x + right) - x, snapped(corner.y + bottom) - y};
}

// SDL keeps these settings with the texture, and many commands may share one, so they are set anew
// before a texture is drawn.
void set_look(SDL_Texture& texture, colour tint, double alpha, bool blended) {
  SDL_SetTextureColorMod(&texture, tint.red, tint.green, tint.blue);
  SDL_SetTextureAlphaMod(&texture, alpha_byte(alpha));
  SDL_SetTextureBlendMode(&texture, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

// Blending depends on the byte and not on alpha itself: 0.999 rounds to 255 and is painted as
// solid.
void set_brush(SDL_Renderer* device, colour paint, double alpha) {
  const Uint8 strength = alpha_byte(alpha);
  SDL_SetRenderDrawColor(device, paint.red, paint.green, paint.blue, strength);
  SDL_SetRenderDrawBlendMode(device, strength < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

// The sizes handed to SDL are positive, so mirroring has to travel as flags. Both may be set at
// once.
SDL_RendererFlip flip_of(const draw_cutout& command) {
  return static_cast<SDL_RendererFlip>((command.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                       (command.yscale < 0 ? SDL_FLIP_VERTICAL : 0));
}

// One axis of a stretched picture, less the pixels that fall outside the target: scaling in
// software would make them all, however many there are.
struct stretched_span {
  // Undoes "target = start + pixel * scale" at the target's two edges to find which source pixels
  // show. A negative scale swaps the edges, hence the min and max. With start -10, scale 2, length
  // 20 and a target of 16, a is 5 and b is 13, so 8 pixels from 5 on fill 0 to 16. Rounding
  // outwards keeps pixels that show in part.
  stretched_span(double start, double scale, int length, int target_length) {
    const double a = std::clamp<double>(-start / scale, 0, length);
    const double b = std::clamp<double>((target_length - start) / scale, 0, length);
    from = round_down(std::min(a, b));
    from_length = round_up(std::max(a, b)) - from;

    // Worked out from the whole source pixels kept, not from the target's edges, so that a trimmed
    // picture keeps its scale and does not shift as it leaves the target.
    const int first_edge = snapped(start + from * scale);
    const int last_edge = snapped(start + (from + from_length) * scale);
    to = std::min(first_edge, last_edge);
    to_length = std::abs(last_edge - first_edge);
  }

  int from;
  int from_length;
  int to;
  int to_length;
};

}  // namespace

// Two cells are added because the division drops a partial cell and the grid may begin almost a
// cell before the target. Were cells 16 wide, a target of 100 would get 8: from -15 they reach
// 113, while 7 would stop at 97.
painter::painter(SDL_Renderer& device, paint_area area)
    : device_(&device),
      area_(area),
      bounds_{0, 0, area.part.w, area.part.h},
      columns_(bounds_.w / cell_size + 2),
      rows_(bounds_.h / cell_size + 2) {}

void painter::paint(std::span<const draw_command> commands, std::span<const picture_source> sources,
                    std::optional<colour> background) {
  // Must come first: the background needs the finished marks and the loop below needs the pieces.
  // It also reads the clip left by an earlier call, before this run's commands change it.
  cut_up(commands, sources);
  if (background) fill_uncovered(*background);

  // The clip outlives a call, but the device's own copy is removed at the end of each, so it is
  // put back here.
  SDL_RenderSetClipRect(device_, clip_ ? &*clip_ : nullptr);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const auto* picture = std::get_if<draw_cutout>(&commands[i]);
    if (picture != nullptr && lies_pixel_for_pixel(*picture)) {
      if (sources[i].texture != nullptr) draw_pieces(i, *picture, sources[i]);
    } else {
      std::visit([&](const auto& command) { draw(command, sources[i]); }, commands[i]);
    }
  }
  SDL_RenderSetClipRect(device_, nullptr);
}

// --- Waves ---

void painter::ripple(SDL_Texture& frame, const draw_wave& wave) {
  // Unblended, so that the frame replaces what the target holds.
  set_look(frame, colours::white, 1, false);
  for (const auto& [area, shift] : strips_of(wave)) {
    // With a shift of 5 the strip's last 5 columns fall off the right and columns 0 to 4 are
    // bared. With -5 the bared ones start at width - 5.
    const SDL_Rect moved{shift, area.y, area.w, area.h};
    SDL_RenderCopy(device_, &frame, &area, &moved);

    // The end that the strip has left keeps what it showed.
    const SDL_Rect bared{shift > 0 ? 0 : area.w + shift, area.y, std::abs(shift), area.h};
    if (shift != 0) SDL_RenderCopy(device_, &frame, &bared, &bared);
  }
}

void painter::ripple_in_place(const draw_wave& wave) {
  for (const auto& [area, shift] : strips_of(wave)) pixels_at(area).slide(shift);
}

std::vector<painter::strip> painter::strips_of(const draw_wave& wave) const {
  // Counting rows from the top of the frame, not of this part, makes the wave run on unbroken
  // between parts painted separately. At scale 2 a wavelength of 10 takes 20 rows for a turn. A
  // wavelength of zero means no shift and must not reach the division.
  const auto shift_at = [&](int y) {
    if (wave.wavelength == 0) return 0;
    const double turns = (y + area_.part.y) / (wave.wavelength * area_.scale) + wave.phase;
    return snapped(wave.amplitude * area_.scale * std::sin(2 * std::numbers::pi * turns));
  };

  std::vector<strip> strips;
  for (int y = 0; y < bounds_.h; ++y) {
    // Neighbouring rows with equal shifts share a strip, which begins with no height and grows by
    // a row at a time. Shifts of 0, 0, 1, 1, 1, 0 make strips 2, 3 and 1 high, and together the
    // strips cover the target once.
    const int shift = shift_at(y);
    if (strips.empty() || strips.back().shift != shift)
      strips.push_back({{0, y, bounds_.w, 0}, shift});
    ++strips.back().area.h;
  }
  return strips;
}

// --- Finding what need not be painted ---

void painter::cut_up(std::span<const draw_command> commands,
                     std::span<const picture_source> sources) {
  covered_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
  pieces_.clear();
  // Before any cutting, since the meaning of a cell's index depends on where the grid lies.
  align_grid(commands, sources);

  // What may be clipped cannot be trusted to hide anything.
  const auto is_clip = [](const draw_command& c) { return std::holds_alternative<draw_clip>(c); };
  // Commands before this index may hide others. For picture, clip, picture it is 1: the last
  // picture is still cut up but marks nothing. A clip left from an earlier call makes it 0.
  const std::size_t unclipped =
      clip_ ? 0 : std::ranges::find_if(commands, is_clip) - commands.begin();

  for (std::size_t i = commands.size(); i-- > 0;) {
    const auto* picture = std::get_if<draw_cutout>(&commands[i]);
    if (picture != nullptr && sources[i].texture != nullptr && lies_pixel_for_pixel(*picture)) {
      cut_up(i, *picture, sources[i], i < unclipped);
    }
    if (i < unclipped && sources[i].texture != nullptr && fills_target(commands[i])) {
      std::ranges::fill(covered_, 1);
    }
  }
}

void painter::cut_up(std::size_t index, const draw_cutout& command, const picture_source& source,
                     bool may_hide) {
  // The place of the whole picture, even where it sticks out of the target, because offsets into
  // the texture and the opacity map are counted from its corner.
  const SDL_Rect whole = place_of(command, source);
  const SDL_Rect seen = overlap_of(whole, bounds_);
  if (is_empty(seen)) return;

  // Unknown opacity counts as translucent, which is blended and hides nothing. Fading turns opaque
  // into translucent, but empty stays empty and is still left out.
  const auto opacity_at = [&](const SDL_Rect& to) {
    if (source.opacities == nullptr) return opacity::translucent;
    const opacity found = source.opacities->of({to.x - whole.x, to.y - whole.y, to.w, to.h});
    return found == opacity::opaque && command.alpha < 1 ? opacity::translucent : found;
  };
  const auto add = [&](const SDL_Rect& to, bool opaque) {
    const SDL_Rect from{source.area.x + to.x - whole.x, source.area.y + to.y - whole.y, to.w, to.h};
    pieces_.push_back({index, from, to, opaque});
  };

  // A packed picture knows its own gaps, and is quickest in pieces as wide as they can be.
  const bool packed = area_.pixels && source.packed != nullptr;
  // The grid starts at or before the target's corner, so these are not negative and the divisions
  // round down. Were cells 16 wide and the grid at -5, a picture seen from 20 to 30 would have
  // left = 25 and visit columns 1 and 2.
  const int left = seen.x - grid_.x;
  const int top = seen.y - grid_.y;
  for (int row = top / cell_size; row * cell_size < top + seen.h; ++row) {
    opacity before = opacity::empty;
    for (int column = left / cell_size; column * cell_size < left + seen.w; ++column) {
      std::uint8_t& covered = covered_[row * columns_ + column];
      if (covered != 0) {
        // A hidden cell ends the run. Otherwise the next cell would widen a piece that stops short
        // of it, and the piece would cover the wrong columns.
        before = opacity::empty;
        continue;
      }

      const SDL_Rect cell = cells_at(column, row);
      const SDL_Rect to = overlap_of(cell, seen);
      const opacity found = opacity_at(to);
      // Set after the test above, so this picture still paints the cell and what lies behind it
      // does not. A picture that fills a cell in part cannot hide it.
      if (may_hide && found == opacity::opaque && to.w == cell.w && to.h == cell.h) covered = 1;

      // Only the painting treats a packed picture as one kind throughout; the mark above still
      // goes by the true opacity.
      const opacity here = packed ? opacity::translucent : found;
      // The last piece ends where this cell begins, because `before` is non-empty only straight
      // after a cell was added. It is reset for each row, so pieces are one cell high at most.
      if (here != opacity::empty && here == before) {
        pieces_.back().from.w += to.w;
        pieces_.back().to.w += to.w;
      } else if (here != opacity::empty) {
        add(to, here == opacity::opaque);
      }
      before = here;
    }
  }
}

// As the still picture behind a menu does.
bool painter::fills_target(const draw_command& command) const {
  const auto* still = std::get_if<draw_snapshot>(&command);
  if (still == nullptr || still->alpha < 1) return false;
  // A picture larger than the target passes too, since the overlap is cut to the bounds.
  const SDL_Rect seen = overlap_of(on_target(still->area), bounds_);
  return seen.w == bounds_.w && seen.h == bounds_.h;
}

// With the nearest solid tile, so that the ground fills whole cells and hides what is behind it.
void painter::align_grid(std::span<const draw_command> commands,
                         std::span<const picture_source> sources) {
  // The grid affects how much can be hidden, not what the result looks like, so any tile will do,
  // and without one the grid stays as it was.
  for (std::size_t i = commands.size(); i-- > 0;) {
    const auto* picture = std::get_if<draw_cutout>(&commands[i]);
    if (picture == nullptr || sources[i].opacities == nullptr) continue;
    if (picture->source.width != tile_size || picture->source.height != tile_size) continue;

    const SDL_Rect place = place_of(*picture, sources[i]);
    if (sources[i].opacities->of({0, 0, place.w, place.h}) != opacity::opaque) continue;
    // Brings both remainders into the range from 1 - cell_size to 0, also for negative places.
    // Were cells 16 wide, 37 would give -11, -3 would stay -3 and 32 would give 0.
    grid_ = {(place.x % cell_size - cell_size) % cell_size,
             (place.y % cell_size - cell_size) % cell_size};
    return;
  }
}

void painter::fill_uncovered(colour background) {
  for (int row = 0; row < rows_; ++row) {
    const auto cells = std::span(covered_).subspan(static_cast<std::size_t>(row) * columns_);
    // Fills each run of unmarked cells at once, then steps over the marked cell that ended it. For
    // marks 0 0 1 0 it fills two cells from 0 and one from 3. Where a run is empty the area has no
    // width and fill() ignores it.
    for (int first = 0, end = 0; first < columns_; first = ++end) {
      while (end < columns_ && cells[end] == 0) ++end;
      fill(cells_at(first, row, end - first), background, 1);
    }
  }
}

// Cells at the edges are cut to the target, so a picture can fill and hide one without reaching
// beyond the target.
SDL_Rect painter::cells_at(int column, int row, int count) const {
  const SDL_Point corner{grid_.x + column * cell_size, grid_.y + row * cell_size};
  return overlap_of({corner.x, corner.y, count * cell_size, cell_size}, bounds_);
}

// The size comes from the source's own pixels and only the corner is snapped, so no pixel is
// stretched or lost.
SDL_Rect painter::place_of(const draw_cutout& command, const picture_source& source) const {
  const point corner = on_target(command.pivot + command.offset);
  return {snapped(corner.x), snapped(corner.y), source.area.w, source.area.h};
}

// --- Painting ---

void painter::draw_pieces(std::size_t index, const draw_cutout& command,
                          const picture_source& source) {
  // Stops at the first piece of another command. If the stack holds pieces of 2, 2 and 0, command
  // 0 takes one, command 1, wholly hidden, takes none, and command 2 takes the rest.
  for (; !pieces_.empty() && pieces_.back().command == index; pieces_.pop_back()) {
    copy(source, pieces_.back(), command.tint, command.alpha);
  }
}

void painter::copy(const picture_source& source, const piece& part, colour tint, double alpha) {
  if (!area_.pixels || !source.pixels) {
    // A card batches whatever is blended alike, and blending costs it nothing.
    set_look(*source.texture, tint, alpha, !part.opaque || !source.pixels);
    SDL_RenderCopy(device_, source.texture, &part.from, &part.to);
    return;
  }

  // The device's clip has no effect on pixels written directly, so it is applied by hand, and the
  // source moves along with it. If the target starts at 4 and the clip at 10, the source starts 6
  // further in.
  const SDL_Rect to = clipped(part.to);
  if (is_empty(to)) return;
  const SDL_Rect from{part.from.x + to.x - part.to.x, part.from.y + to.y - part.to.y, to.w, to.h};
  if (source.packed != nullptr) {
    // A packed picture is counted from its own corner, not the texture's.
    const SDL_Point corner{from.x - source.area.x, from.y - source.area.y};
    source.packed->paint(pixels_at(to), corner, tint, alpha_byte(alpha));
  } else if (part.opaque && tint == colours::white) {
    pixels_at(to).copy(source.pixels->part(from));
  } else {
    pixels_at(to).blend(source.pixels->part(from), tint, alpha_byte(alpha));
  }
}

void painter::fill(const SDL_Rect& area, colour paint, double alpha) {
  const SDL_Rect to = clipped(area);
  if (is_empty(to)) return;
  if (area_.pixels) {
    pixels_at(to).fill(paint, alpha_byte(alpha));
  } else {
    set_brush(device_, paint, alpha);
    SDL_RenderFillRect(device_, &to);
  }
}

void painter::draw(const draw_cutout& command, const picture_source& source) {
  if (source.texture == nullptr) return;
  set_look(*source.texture, command.tint, command.alpha, true);
  if (command.angle == 0) {
    draw_stretched(command, source);
  } else if (area_.pixels && source.pixels) {
    turn_onto_pixels(command, source.pixels->part(source.area));
  } else {
    draw_turned(command, source);
  }
}

void painter::draw_stretched(const draw_cutout& command, const picture_source& source) {
  // The offset is scaled about the pivot, so in a mirrored picture the start is its far edge:
  // pivot 50, offset -8, scale -1 and width 16 start at 58 and cover 42 to 58.
  const point offset{command.offset.x * command.xscale, command.offset.y * command.yscale};
  const point start = on_target(command.pivot + offset);
  const stretched_span across(start.x, command.xscale, source.area.w, bounds_.w);
  const stretched_span down(start.y, command.yscale, source.area.h, bounds_.h);

  const SDL_Rect from{source.area.x + across.from, source.area.y + down.from, across.from_length,
                      down.from_length};
  const SDL_Rect to{across.to, down.to, across.to_length, down.to_length};
  if (is_empty(to)) return;
  SDL_RenderCopyEx(device_, source.texture, &from, &to, 0, nullptr, flip_of(command));
}

void painter::draw_turned(const draw_cutout& command, const picture_source& source) {
  const point pivot = on_target(command.pivot);
  const point start = command.offset * area_.scale;
  const point end = start + point{1.0 * source.area.w, 1.0 * source.area.h};
  // SDL turns the area about a point counted from its top-left corner, so this is the distance
  // from that corner to the pivot. With offset -8, width 16 and xscale 2 the ends are -16 and 16,
  // and the centre is 16. Taking the lesser end makes it hold for mirrored pictures.
  const SDL_Point centre{-snapped(std::min(start.x * command.xscale, end.x * command.xscale)),
                         -snapped(std::min(start.y * command.yscale, end.y * command.yscale))};
  const SDL_Rect to{snapped(pivot.x) - centre.x, snapped(pivot.y) - centre.y,
                    snapped(source.area.w * std::abs(command.xscale)),
                    snapped(source.area.h * std::abs(command.yscale))};
  if (is_empty(to)) return;
  // SDL turns clockwise for a positive angle, while the commands' angles run the other way.
  SDL_RenderCopyEx(device_, source.texture, &source.area, &to, -command.angle, &centre,
                   flip_of(command));
}

void painter::turn_onto_pixels(const draw_cutout& command, const bitmap& picture) {
  const double radians = command.angle * std::numbers::pi / 180;
  // The directions of the picture's axes on the target, where y grows downwards. At 90 degrees
  // `right` is (0, -1), pointing up, and `down` is (1, 0).
  const point right{std::cos(radians), -std::sin(radians)};
  const point down{-right.y, right.x};
  const point exact = on_target(command.pivot);
  // Snapped as in draw_turned, so both ways of turning keep the pivot on a whole pixel.
  const point pivot{1.0 * snapped(exact.x), 1.0 * snapped(exact.y)};
  const point offset = command.offset * area_.scale;

  const point width = right * (command.xscale * picture.width());
  const point height = down * (command.yscale * picture.height());
  // Also keeps a scale of zero away from the divisions below.
  if (length_of(width) < 0.5 || length_of(height) < 0.5) return;
  const point corner =
      pivot + right * (offset.x * command.xscale) + down * (offset.y * command.yscale);
  const SDL_Rect to = clipped(box_around(corner, width, height));
  if (is_empty(to)) return;

  // The axes are perpendicular and of length one, so two dot products undo the turn and the
  // divisions undo the scale. Unturned at xscale 2, a step of one target pixel is half a picture
  // pixel.
  const auto undone = [&](point step) {
    return point{(step.x * right.x + step.y * right.y) / command.xscale,
                 (step.x * down.x + step.y * down.y) / command.yscale};
  };
  // Starts from the centre of the first target pixel, hence the halves, followed by the steps for
  // one pixel right and one down.
  const pixel_mapping mapping{undone(point{to.x + 0.5, to.y + 0.5} - corner), undone({1, 0}),
                              undone({0, 1})};
  pixels_at(to).blend(picture, mapping, command.tint, alpha_byte(command.alpha));
}

void painter::draw(const draw_snapshot& command, const picture_source& source) {
  const SDL_Rect to = on_target(command.area);
  if (source.texture == nullptr || is_empty(to)) return;
  // Only an unstretched snapshot can be copied pixel by pixel. The piece's command index of 0 is
  // not read by copy().
  if (to.w == source.area.w && to.h == source.area.h) {
    copy(source, {0, source.area, to, command.alpha >= 1}, colours::white, command.alpha);
  } else {
    set_look(*source.texture, colours::white, command.alpha, command.alpha < 1);
    SDL_RenderCopy(device_, source.texture, &source.area, &to);
  }
}

void painter::draw(const draw_rectangle& command, const picture_source&) {
  if (command.alpha > 0) fill(on_target(command.area), command.fill, command.alpha);
}

void painter::draw(const draw_line& command, const picture_source&) {
  const point from = on_target(command.from);
  const point to = on_target(command.to);
  const double length = length_of(to - from);
  // A line without length has no direction, and the division below needs one.
  if (length == 0) return;

  // The line's direction turned by a right angle and cut to half its width. From (0, 0) to (10, 0)
  // with width 2 at scale 1 it is (0, 1), so the corners lie one pixel either side.
  const point side =
      point{from.y - to.y, to.x - from.x} * (command.width * area_.scale / 2 / length);
  const SDL_Color paint{command.stroke.red, command.stroke.green, command.stroke.blue,
                        alpha_byte(command.alpha)};
  const auto vertex = [&](point at) {
    return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)}, paint, {}};
  };
  const std::array corners{vertex(from + side), vertex(to + side), vertex(to - side),
                           vertex(from - side)};
  static constexpr std::array triangles{0, 1, 2, 0, 2, 3};

  // The vertices carry the colour, but without a texture SDL takes the blend mode from the brush.
  set_brush(device_, command.stroke, command.alpha);
  SDL_RenderGeometry(device_, nullptr, corners.data(), corners.size(), triangles.data(),
                     triangles.size());
}

void painter::draw(const draw_clip& command, const picture_source&) {
  // An area without width or height lifts the limit. One that has a size but snaps to no pixels
  // hides everything instead.
  clip_.reset();
  if (command.area.width > 0 && command.area.height > 0) {
    // To SDL an empty rectangle means no limit, so "nothing" is a pixel outside the target.
    const SDL_Rect area = on_target(command.area);
    clip_ = is_empty(area) ? SDL_Rect{-1, -1, 1, 1} : area;
  }
  SDL_RenderSetClipRect(device_, clip_ ? &*clip_ : nullptr);
}

SDL_Rect painter::clipped(const SDL_Rect& area) const {
  return overlap_of(area, clip_ ? overlap_of(*clip_, bounds_) : bounds_);
}

// What the device has been asked for so far belongs underneath, so it must be there first.
bitmap painter::pixels_at(const SDL_Rect& area) {
  // Throws when the target has no pixels, so callers here test for them first, except
  // ripple_in_place, which leaves that to its own caller.
  SDL_RenderFlush(device_);
  return area_.pixels.value().part(area);
}

point painter::on_target(point at) const {
  // At scale 2, with a part that begins at 300, an x of 160 lands on 20.
  return {at.x * area_.scale - area_.part.x, at.y * area_.scale - area_.part.y};
}

// Edges are snapped, not sizes, so that areas which touch leave no seam.
SDL_Rect painter::on_target(rect area) const {
  // Three areas 10.4 wide side by side have edges at 0, 10.4, 20.8 and 31.2, which snap to 0, 10,
  // 21 and 31: widths of 10, 11 and 10 without a gap.
  const point first = on_target(area.corner());
  const point last = on_target(point{area.right(), area.bottom()});
  const int x = snapped(first.x);
  const int y = snapped(first.y);
  return {x, y, snapped(last.x) - x, snapped(last.y) - y};
}

}  // namespace quorbel
