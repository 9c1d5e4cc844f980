/*
 * Reads index text into tables of sprites, fonts and sounds and a list of pages, then answers
 * lookups by the hash of a name. Each line goes through read_entry. Frame and glyph lines belong
 * to the sprite or font added last, and a page must come before the cutouts on it, so the order of
 * lines matters. The tables are shared by the whole program and have no lock, so loading must be
 * over before others read them.
 */
#include "engine/catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/content_error.h"
#include "engine/files.h"
#include "engine/literal.h"
#include "engine/numbers.h"
#include "engine/text.h"

namespace quorbel {
namespace {

// Entries by the hash of their names. Objects look their sprites up all the time, so it is a flat
// table with open addressing.
template <class Info>
class asset_table {
 public:
  // The reference holds only until the next add, which may move the entries. Buckets keep an index
  // instead of a pointer for the same reason.
  Info& add(std::string_view name) {
    // At most half of the 16384 buckets fill up, so a search always meets a free one and ends.
    if (entries_.size() >= capacity / 2) refuse("too many assets");
    const std::uint32_t hash = hash_name(name);
    bucket& place = buckets_[search(hash)];
    // A taken bucket here means an equal hash, from a repeated name or from two names that
    // collide. Both are refused, because lookups by id have nothing but the hash to go by.
    if (place.hash != 0) {
      refuse(std::string(name) + " clashes with " + entries_[place.entry].name + ": rename one");
    }
    place = {hash, static_cast<std::uint32_t>(entries_.size())};
    entries_.emplace_back().name = name;
    return entries_.back();
  }

  // A hash of 0 marks a free bucket, so looking for 0 finds nothing.
  const Info* find(std::uint32_t hash) const {
    const bucket& place = buckets_[search(hash)];
    return place.hash == 0 ? nullptr : &entries_[place.entry];
  }

  // The name is compared too, since an unknown name may share its hash with a known one.
  bool has(std::string_view name) const {
    const Info* found = find(hash_name(name));
    return found != nullptr && found->name == name;
  }

  Info& newest() {
    if (entries_.empty()) refuse("nothing that this line could belong to");
    return entries_.back();
  }

  const std::vector<Info>& entries() const { return entries_; }

 private:
  static constexpr std::size_t capacity = 1U << 14U;

  struct bucket {
    std::uint32_t hash = 0;
    std::uint32_t entry = 0;
  };

  std::size_t search(std::uint32_t hash) const {
    // Hashes 1 and 16385 both start at bucket 1, so the later one moves on to 2 if that is free.
    // Entries are never removed, so no gap can cut such a chain.
    std::size_t at = hash % capacity;
    while (buckets_[at].hash != 0 && buckets_[at].hash != hash) at = (at + 1) % capacity;
    return at;
  }

  std::array<bucket, capacity> buckets_{};
  std::vector<Info> entries_;
};

// A cutout's page number is an index into this list, so pages must keep the order in which they
// were read.
std::vector<page_info> pages;
asset_table<sprite_info> sprites;
asset_table<font_info> fonts;
asset_table<sound_info> sounds;

// The words of one line of an index, taken in turn.
class fields {
 public:
  explicit fields(std::string_view line) : rest_(line) {}

  // Words are parted by a single space. Two in a row yield an empty word, which number() refuses.
  std::string_view word() {
    if (rest_.empty()) refuse("the line ends too soon");
    const std::string_view taken = rest_.substr(0, rest_.find(' '));
    // The last word has no space after it, so the step is limited to what is left.
    rest_.remove_prefix(std::min(rest_.size(), taken.size() + 1));
    return taken;
  }

  template <class Number = int>
  Number number() {
    const std::string_view text = word();
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole word must be used up, so "12px" is refused, as is a value too large for the type.
    if (error != std::errc{} || end != text.end()) refuse(std::string(text) + " is not a number");
    return value;
  }

  cutout picture() {
    cutout read;
    // The order of these pointers is the order of the numbers in the index.
    for (auto* field :
         {&read.page, &read.x, &read.y, &read.width, &read.height, &read.dx, &read.dy}) {
      *field = number<std::int16_t>();
    }
    // A picture without width is never drawn, so its page is not checked. A glyph for a space can
    // be stored so.
    const bool page_known = read.page >= 0 && static_cast<std::size_t>(read.page) < pages.size();
    if (read.width > 0 && !page_known) refuse("no such page");
    return read;
  }

 private:
  std::string_view rest_;
};

void read_sprite(fields& line) {
  sprite_info& sprite = sprites.add(line.word());
  sprite.width = line.number();
  sprite.height = line.number();
  const int origin_x = line.number();
  const int origin_y = line.number();
  sprite.origin = {static_cast<double>(origin_x), static_cast<double>(origin_y)};
  // Braces evaluate from left to right, so the four numbers are read in the order written here.
  // The index counts them from the sprite's corner: a left edge of 2 with an origin at 8 is kept
  // as -6.
  sprite.mask = {line.number() - origin_x, line.number() - origin_y, line.number() - origin_x,
                 line.number() - origin_y};
  // The index gives pictures per second; animation needs them per frame of the game.
  sprite.rate = line.number<double>() / frames_per_second;
}

void read_font(fields& line) {
  font_info& font = fonts.add(line.word());
  font.line_height = line.number();
  font.spacing = line.number();
}

void read_sound(fields& line) {
  sound_info& sound = sounds.add(line.word());
  const std::string_view kind = line.word();
  // Any other word leaves the kind at effect.
  if (kind == "music") sound.kind = sound_kind::music;
  if (kind == "ambience") sound.kind = sound_kind::ambience;
  sound.frames = line.number();
}

void read_entry(fields line) {
  const std::string_view what = line.word();
  if (what == "frame") {
    sprites.newest().frames.push_back(line.picture());
  } else if (what == "glyph") {
    // The braces fix the reading order here too: code, advance, picture.
    fonts.newest().glyphs.push_back({line.number<unsigned>(), line.number(), line.picture()});
  } else if (what == "page") {
    pages.push_back({std::string(line.word()), line.number(), line.number()});
  } else if (what == "sprite") {
    read_sprite(line);
  } else if (what == "font") {
    read_font(line);
  } else if (what == "sound") {
    read_sound(line);
  } else {
    refuse("unknown entry " + std::string(what));
  }
}

[[noreturn]] void report_missing(std::string_view name) {
  throw content_error("the content has no " + std::string(name));
}

// A hash cannot be turned back into a name, so the names known to the code are hashed until one
// matches. An id that was never set matches none and gets the general message.
[[noreturn]] void report_missing(std::uint32_t hash) {
  for (const named_asset& named : assets_named_in_code()) {
    if (hash_name(named.name) == hash) report_missing(named.name);
  }
  throw content_error("an asset was used before it was chosen");
}

template <class Info>
const Info& require(const asset_table<Info>& table, std::uint32_t hash) {
  const Info* found = table.find(hash);
  if (found == nullptr) report_missing(hash);
  return *found;
}

}  // namespace

// Null when the font lacks the character. Of two glyphs with one code, the first wins.
const glyph_info* font_info::find(char32_t code) const {
  const auto found = std::find_if(glyphs.begin(), glyphs.end(),
                                  [code](const glyph_info& glyph) { return glyph.code == code; });
  return found == glyphs.end() ? nullptr : &*found;
}

void load_catalogue(const std::string& folder) {
  for (const char* index : {"/sprites.index", "/sounds.index"}) {
    add_to_catalogue(read_content_file(folder + index), folder + index);
  }
}

void check_catalogue(const std::string& folder) {
  for (const named_asset& named : assets_named_in_code()) {
    if (!has_asset(named.kind, named.name)) report_missing(named.name);
  }
  const auto require_file = [](const std::string& path) {
    if (!content_file_exists(path)) throw content_error(path + " is missing from the content");
  };
  for (const page_info& page : pages) {
    require_file(folder + "/pictures/" + page.name + "@1x.png");
    require_file(folder + "/pictures/" + page.name + "@2x.png");
  }
  for (const sound_info& sound : sounds.entries()) {
    require_file(folder + "/sounds/" + sound.name + ".ogg");
  }
}

void add_to_catalogue(std::string_view index, const std::string& file) {
  int line_number = 0;
  try {
    for (const std::string_view line : split(index, '\n')) {
      // Empty lines count too, so the number in an error agrees with the file.
      ++line_number;
      if (!line.empty()) read_entry(fields(line));
    }
    // Frames follow their sprite's line, so this can be checked only after the last line. An error
    // from here therefore carries the number of the last line, not the sprite's own.
    for (const sprite_info& sprite : sprites.entries()) {
      if (sprite.frames.empty()) refuse(sprite.name + " has no frames");
    }
  } catch (const content_error& error) {
    throw content_error(file, line_number, error.what());
  }
}

// The references from these three point into the tables and stay good only while nothing more is
// added.
const sprite_info& info_of(sprite_id sprite) { return require(sprites, sprite.hash); }
const font_info& info_of(font_id font) { return require(fonts, font.hash); }
const sound_info& info_of(sound_id sound) { return require(sounds, sound.hash); }

sprite_id sprite_named(std::string_view name) {
  // The id returned is just the hash, so this is the last point at which a wrong name can be
  // reported as it was written.
  if (!sprites.has(name)) report_missing(name);
  return {hash_name(name)};
}

sound_id sound_named(std::string_view name) {
  if (!sounds.has(name)) report_missing(name);
  return {hash_name(name)};
}

bool has_asset(asset_kind kind, std::string_view name) {
  switch (kind) {
    case asset_kind::sprite: return sprites.has(name);
    case asset_kind::font: return fonts.has(name);
    case asset_kind::sound: return sounds.has(name);
  }
  return false;
}

const std::vector<page_info>& all_pages() { return pages; }
const std::vector<sprite_info>& all_sprites() { return sprites.entries(); }
const std::vector<sound_info>& all_sounds() { return sounds.entries(); }

}  // namespace quorbel
