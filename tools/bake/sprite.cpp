/*
 * Turns the sprite declarations of a drawing into rendered frames, with a mirrored twin where one
 * is named. Each declaration is first checked and read into a plan, whose blank frames are then
 * drawn in parallel from SVG made for each frame. Twins are flipped from finished frames, so they
 * cost no rendering. `sprite_documents` takes the same path but stops at the SVG text.
 */
#include "bake/sprite.h"

#include <fmt/core.h>

#include <cmath>

#include "bake/expander.h"
#include "bake/names.h"
#include "bake/parallel.h"
#include "bake/wrap.h"

namespace quorbel::bake {
namespace {

constexpr int default_pad = 16;
constexpr int most_frames = 4096;

// A sprite with its frames still blank, and how to draw them.
struct plan {
  // Not owned: the declaration has to outlive the plan, since frames are expanded from it later.
  const declaration* declared = nullptr;
  sprite result;
  // The name of the mirrored twin, or empty if there is none.
  std::string mirror;
  std::string styles;
  bool wrap_x = false, wrap_y = false;
  rect canvas;
};

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int nearest(double number) { return static_cast<int>(std::lround(number)); }

// Comes before the origin, mask and canvas, which are worked out from the size.
void read_size(const declaration& declared, sprite& result) {
  const auto size = declared.source.numbers("size", 2, declared.names);
  for (const double side : size) {
    if (side < 1 || side > largest_picture || side != std::floor(side)) {
      declared.source.fail(fmt::format("'size' needs whole numbers from 1 to {}", largest_picture));
    }
  }
  result.width = nearest(size[0]);
  result.height = nearest(size[1]);
}

void read_origin(const declaration& declared, sprite& result) {
  const std::string origin = declared.source.text("origin", declared.names);
  if (origin == "centre" || origin == "bottom") {
    // Halves are rounded down, so a sprite 33 wide has its centre at 16. "bottom" puts the origin
    // at the full height, just below the last row.
    result.origin_x = result.width / 2;
    result.origin_y = origin == "bottom" ? result.height : result.height / 2;
  } else if (!origin.empty()) {
    const auto point = declared.source.numbers("origin", 2, declared.names);
    result.origin_x = nearest(point[0]);
    result.origin_y = nearest(point[1]);
  }
}

void read_mask(const declaration& declared, sprite& result) {
  // The edges are inclusive, so without a mask of its own a sprite 32 wide is covered from 0 to
  // 31. A mask one pixel wide has left equal to right.
  result.mask = {0, 0, result.width - 1, result.height - 1};
  if (declared.source.text("mask", declared.names).empty()) return;
  const auto edges = declared.source.numbers("mask", 4, declared.names);
  result.mask = {nearest(edges[0]), nearest(edges[1]), nearest(edges[2]), nearest(edges[3])};
  if (result.mask.left > result.mask.right || result.mask.top > result.mask.bottom) {
    declared.source.fail("'mask' is inside out: it needs left, top, right, bottom");
  }
}

void read_canvas(const declaration& declared, plan& planned) {
  const auto& [source, names] = declared;
  const std::string wrap = source.text("wrap", names);
  planned.wrap_x = wrap == "x" || wrap == "xy";
  planned.wrap_y = wrap == "y" || wrap == "xy";
  if (!wrap.empty() && !planned.wrap_x && !planned.wrap_y) source.fail("'wrap' is x, y or xy");

  const int pad = source.whole_number("pad", default_pad, names);
  if (pad < 0 || pad > largest_picture) source.fail("'pad' is out of range");
  // A direction that wraps gets no padding. With a pad of 16, a 32 by 32 sprite that wraps in x
  // has a canvas from (0, -16), 32 wide and 64 high.
  const int pad_x = planned.wrap_x ? 0 : pad;
  const int pad_y = planned.wrap_y ? 0 : pad;
  planned.canvas = {-pad_x, -pad_y, planned.result.width + 2 * pad_x,
                    planned.result.height + 2 * pad_y};
}

plan read_plan(const drawing& art, const declaration& declared) {
  const auto& [source, names] = declared;
  source.allow_only({"name", "size", "origin", "mask", "frames", "fps", "pad", "sheet", "mirror",
                     "wrap", "page"});
  plan planned;
  planned.declared = &declared;
  planned.mirror = plain_name(declared, "mirror");
  planned.styles = art.styles_for(declared);

  sprite& result = planned.result;
  result.source = source;
  result.name = plain_name(declared, "name");
  result.page_group = plain_name(declared, "page");
  read_size(declared, result);
  read_origin(declared, result);
  read_mask(declared, result);
  read_canvas(declared, planned);

  result.fps = source.number("fps", 0, names);
  if (result.fps < 0) source.fail("'fps' cannot be negative");
  const int frames = source.whole_number("frames", 1, names);
  if (frames < 1 || frames > most_frames) {
    source.fail(fmt::format("'frames' goes from 1 to {}", most_frames));
  }
  // Sets the number of frames before any is drawn: `frame_svg` takes `n` from it, and the parallel
  // workers fill the places without moving them.
  result.frames.resize(frames);
  return planned;
}

std::string frame_svg(const drawing& art, const plan& planned, std::size_t frame) {
  const auto f = static_cast<double>(frame);
  const auto n = static_cast<double>(planned.result.frames.size());
  // `t` stops short of 1, which suits a cycle whose end meets its start, while `u` reaches 1 on
  // the last frame. Of 4 frames, the last has t = 0.75 and u = 1. A single frame has u = 0, which
  // avoids dividing by zero.
  scope names = {
      {"f", value(f)}, {"n", value(n)}, {"t", value(f / n)}, {"u", value(n > 1 ? f / (n - 1) : 0)}};
  names.insert(names.end(), planned.declared->names.begin(), planned.declared->names.end());

  pugi::xml_document body;
  expand_children(art, planned.declared->source, names, body);
  return svg_document(art, names, planned.styles,
                      planned.wrap_x || planned.wrap_y
                          ? wrapped_svg(body, planned.wrap_x ? planned.result.width : 0,
                                        planned.wrap_y ? planned.result.height : 0, planned.styles)
                          : inner_xml(body));
}

// `twin` is a copy, so the sprite it is made from stays as it was.
sprite mirrored(sprite twin, const std::string& name) {
  twin.name = name;
  // Left and right change places, and the 1 is there because the edges are inclusive: in a width
  // of 32, a mask from 4 to 10 becomes 21 to 27.
  twin.mask = {twin.width - 1 - twin.mask.right, twin.mask.top, twin.width - 1 - twin.mask.left,
               twin.mask.bottom};
  // An object that is placed by its left edge is placed so whichever way it faces.
  if (twin.origin_x != 0) twin.origin_x = twin.width - twin.origin_x;
  for (cutout& frame : twin.frames) {
    if (frame.area.empty()) continue;
    // The right edge of an area lies just past its paint, so no 1 is taken off: in a width of 32,
    // an area from -2 to 8 becomes 24 to 34.
    frame.area.x = twin.width - frame.area.right();
    frame.pixels = flipped(std::move(frame.pixels));
  }
  return twin;
}

std::vector<plan> read_plans(const drawing& art, const name_filter& wanted) {
  std::vector<plan> plans;
  for (const declaration& declared : art.sprites()) {
    plan planned = read_plan(art, declared);
    // A plan is kept if either of its names is wanted, as the twin needs the original's frames.
    // Declarations that aren't wanted are still read, so their mistakes are reported too.
    if (wanted(planned.result.name) || wanted(planned.mirror)) plans.push_back(std::move(planned));
  }
  return plans;
}

}  // namespace

std::vector<sprite> render_sprites(const drawing& art, int scale, const name_filter& wanted) {
  std::vector<plan> plans = read_plans(art, wanted);
  // One list of all the frames lets sprites with many frames and with few share the work. It
  // points into `plans`, which must not grow or shrink until the drawing is done.
  std::vector<std::pair<plan*, std::size_t>> frames;
  for (plan& planned : plans) {
    for (std::size_t f = 0; f < planned.result.frames.size(); ++f) frames.emplace_back(&planned, f);
  }
  parallel_for(frames.size(), [&](std::size_t index) {
    const auto [planned, f] = frames[index];
    // Each index has a frame of its own to write to, so the workers need no lock.
    planned->result.frames[f] =
        render(frame_svg(art, *planned, f), planned->canvas, scale, planned->result.source);
  });

  std::vector<sprite> sprites;
  for (plan& planned : plans) {
    sprites.push_back(std::move(planned.result));
    // The twin is made from `sprites.back()` because the plan's own result has just been moved
    // away.
    if (!planned.mirror.empty()) sprites.push_back(mirrored(sprites.back(), planned.mirror));
  }
  // Drops the half of a pair that was rendered just for the sake of the other.
  std::erase_if(sprites, [&](const sprite& each) { return !wanted(each.name); });
  return sprites;
}

// Documents come in the order of declarations, then frames. Twins add none, as they have no SVG of
// their own.
std::vector<std::string> sprite_documents(const drawing& art) {
  std::vector<std::string> documents;
  for (const plan& planned : read_plans(art, [](const std::string&) { return true; })) {
    for (std::size_t f = 0; f < planned.result.frames.size(); ++f) {
      documents.push_back(frame_svg(art, planned, f));
    }
  }
  return documents;
}

}  // namespace quorbel::bake
