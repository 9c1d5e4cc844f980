#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/geometry.h"

// What the bake made: the sizes, masks and lengths that the rules need, and where the pixels lie.
// It is filled before the first world exists and never changes after, so all worlds share it.

namespace quorbel {

// An atlas: pictures/NAME@1x.png, and NAME@2x.png with the same layout doubled.
struct page_info {
  std::string name;
  int width = 0;
  int height = 0;
};

// One picture on a page, trimmed to its paint. (dx, dy) is where that paint begins, from the
// sprite's top-left corner or from a glyph's pen.
struct cutout {
  std::int16_t page = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  std::int16_t dx = 0;
  std::int16_t dy = 0;
};

struct sprite_info {
  std::string name;
  int width = 0;
  int height = 0;
  point origin;
  box mask;         // from the origin
  double rate = 0;  // frames of the sprite in a frame of the game
  std::vector<cutout> frames;

  int frame_count() const { return static_cast<int>(frames.size()); }
};

struct glyph_info {
  char32_t code = 0;
  int advance = 0;
  cutout picture;
};

struct font_info {
  std::string name;
  int line_height = 0;
  int spacing = 0;
  std::vector<glyph_info> glyphs;

  const glyph_info* find(char32_t code) const;
};

enum class sound_kind : std::uint8_t { effect, ambience, music };

// A sound: sounds/NAME.ogg.
struct sound_info {
  std::string name;
  sound_kind kind = sound_kind::effect;
  int frames = 0;
};

// Reads sprites.index and sounds.index of a baked folder. Throws content_error.
void load_catalogue(const std::string& folder);

// Throws content_error unless the catalogue has every asset that the code names, and the folder a
// file for every page and sound. Those are read only when needed, which may be in mid-game.
void check_catalogue(const std::string& folder);

// Adds the entries of an index given as text; `file` is for error messages.
void add_to_catalogue(std::string_view index, const std::string& file);

// These throw content_error when the content lacks the asset.
const sprite_info& info_of(sprite_id sprite);
const font_info& info_of(font_id font);
const sound_info& info_of(sound_id sound);
sprite_id sprite_named(std::string_view name);
sound_id sound_named(std::string_view name);

bool has_asset(asset_kind kind, std::string_view name);

const std::vector<page_info>& all_pages();
const std::vector<sprite_info>& all_sprites();
const std::vector<sound_info>& all_sounds();

}  // namespace quorbel
