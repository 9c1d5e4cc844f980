// rig sheet: sprites as the game has them. Each frame shows its declared size in white, its mask in
// red and its origin in yellow.

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <cstdlib>

#include "engine/content_error.h"
#include "engine/numbers.h"
#include "platform/desktop/offscreen.h"
#include "rig/commands.h"
#include "rig/content.h"
#include "rig/markings.h"

namespace quorbel::rig {
namespace {

constexpr int usual_width = 1400;
constexpr int gap = 8;

constexpr colour paper = rgb(0x5d7186);
constexpr colour mask_ink = rgb(0xff3b4e);
constexpr colour origin_ink = rgb(0xffe14d);

// The declared size and all the paint that overhangs it, from the sprite's top-left corner.
box extent_of(const sprite_info& sprite) {
  box all{0, 0, sprite.width - 1, sprite.height - 1};
  for (const cutout& frame : sprite.frames) {
    all = {std::min<int>(all.left, frame.dx), std::min<int>(all.top, frame.dy),
           std::max(all.right, frame.dx + frame.width - 1),
           std::max(all.bottom, frame.dy + frame.height - 1)};
  }
  return all;
}

// A sprite's name, with its frames in rows below it.
struct entry {
  entry(const sprite_info& shown, int sheet_width)
      : sprite(&shown),
        title(fmt::format("{} {}x{}", shown.name, shown.width, shown.height)),
        extent(extent_of(shown)),
        columns(std::max(1, std::min(shown.frame_count(), (sheet_width - gap) / across()))) {}

  int across() const { return extent.width() + gap; }
  int down() const { return extent.height() + gap; }
  int width() const { return std::max(label_width(title) + gap, columns * across()); }
  int height() const {
    return label_height + gap + (sprite->frame_count() + columns - 1) / columns * down();
  }

  const sprite_info* sprite;
  std::string title;
  box extent;
  int columns;
  point at;
};

void draw_frame(canvas& c, const sprite_info& sprite, int frame, point corner) {
  const point origin = corner + sprite.origin;
  const box& mask = sprite.mask;
  outline(c, {corner.x, corner.y, 1.0 * sprite.width, 1.0 * sprite.height}, colours::white, 0.35);
  c.sprite(sprite_named(sprite.name), frame, origin);
  outline(c, {origin.x + mask.left, origin.y + mask.top, 1.0 * mask.width(), 1.0 * mask.height()},
          mask_ink, 0.8);
  c.rectangle({origin.x - 3, origin.y, 7, 1}, origin_ink);
  c.rectangle({origin.x, origin.y - 3, 1, 7}, origin_ink);
}

void draw_entry(canvas& c, const entry& shown) {
  label(c, shown.title, shown.at, colours::white);
  for (int frame = 0; frame < shown.sprite->frame_count(); ++frame) {
    const int x = frame % shown.columns * shown.across() - shown.extent.left;
    const int y = frame / shown.columns * shown.down() - shown.extent.top + label_height + gap / 2;
    draw_frame(c, *shown.sprite, frame, shown.at + point{1.0 * x, 1.0 * y});
  }
}

// Sets the entries out like words on a page, and gives a page of the size that they need.
draw_list lay_out(std::vector<entry>& entries) {
  draw_list page{0, gap, paper, {}};
  int x = gap;
  int y = gap;
  for (entry& each : entries) {
    if (x > gap && x + each.width() > usual_width) {
      x = gap;
      y = page.height;
    }
    each.at = {1.0 * x, 1.0 * y};
    x += each.width() + gap;
    page.width = std::max(page.width, x);
    page.height = std::max(page.height, y + each.height());
  }
  return page;
}

}  // namespace

int sheet(arguments& words) {
  const std::string glob = words.take("GLOB");
  const std::string path = words.take("FILE.png");
  words.expect_end();

  const content baked;
  std::vector<entry> entries;
  for (const sprite_info& sprite : all_sprites()) {
    if (fnmatch(glob.c_str(), sprite.name.c_str(), 0) == 0) {
      entries.emplace_back(sprite, usual_width);
    }
  }
  if (entries.empty()) throw content_error("no sprite matches '" + glob + "'");

  draw_list page = lay_out(entries);
  canvas c(page, {0, 0, 1.0 * page.width, 1.0 * page.height});
  for (const entry& each : entries) draw_entry(c, each);
  save_png(page, baked.folder, path);
  return EXIT_SUCCESS;
}

}  // namespace quorbel::rig
