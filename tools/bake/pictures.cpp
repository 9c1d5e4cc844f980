/*
 * Bakes the SVG drawings under "art" into packed page pictures and the index lines that place
 * frames and glyphs on them. picture_jobs loads the drawings in parallel to learn their names and
 * source files, and a job loads its drawing again when it runs. Within a job, a page_set gathers
 * cutouts, packs them, writes the pages and answers for their places, so add, pack and place_of
 * must come in that order. Page numbers start from 0 in a drawing's own index, and
 * join_sprite_indexes shifts them when it merges those texts.
 */
#include "bake/pictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include "bake/atlas.h"
#include "bake/error.h"
#include "bake/font.h"
#include "bake/names.h"
#include "bake/parallel.h"
#include "bake/png.h"

namespace quorbel::bake {
namespace {

// Raise this with any change that makes the same drawing bake differently.
constexpr const char* format_version = "pictures 5";

// The pages of one drawing: an atlas for each of its page groups.
class page_set {
 public:
  // Checks the size here, while the element that drew the picture is at hand for the error. A side
  // of exactly largest_page still passes.
  void add(const std::string& group, const cutout& picture, const element& author) {
    if (std::max(picture.area.width, picture.area.height) > largest_page) {
      author.fail(fmt::format("its paint is more than {} across: lower 'pad'", largest_page));
    }
    groups_[group].packed.add(picture);
  }

  // Runs once, after the last add. A group's pages are neighbours in the one list, so first_page
  // plus a page's number within its atlas is its number in the index.
  void pack(const std::string& stem) {
    for (auto& [name, group] : groups_) {
      group.packed.pack();
      group.first_page = static_cast<int>(pages_.size());
      for (int number = 0; const atlas::page& page : group.packed.pages()) {
        // For the stem "themes.meadow", the unnamed group gives "themes.meadow.0" and a group "ui"
        // gives "themes.meadow+ui.0".
        pages_.push_back({fmt::format("{}{}{}.{}", stem, name.empty() ? "" : "+", name, number++),
                          &group.packed, &page});
      }
    }
  }

  void write_pictures(const fs::path& folder) const {
    // One task for each page and scale. With an atlas_scale of 2, index 5 is page 2 (5 / 2) at
    // scale 1 (2 - 5 % 2).
    parallel_for(pages_.size() * atlas_scale, [&](std::size_t index) {
      const auto& [name, packed, page] = pages_[index / atlas_scale];
      const int scale = atlas_scale - static_cast<int>(index % atlas_scale);
      write_file(folder / fmt::format("{}@{}x.png", name, scale),
                 encode_png(packed->draw(*page, scale)));
    });
  }

  std::string page_lines() const {
    std::string lines;
    for (const named_page& each : pages_) {
      lines += fmt::format("page {} {} {}\n", each.name, each.page->width, each.page->height);
    }
    return lines;
  }

  // "PAGE X Y W H DX DY"
  std::string place_of(const std::string& group, const cutout& picture) const {
    // Throws for a group that was never added to. first_page holds its real value only once pack
    // has run.
    const auto& [packed, first_page] = groups_.at(group);
    const auto [page, area] = packed.spot_of(picture);
    return fmt::format("{} {} {} {} {} {} {}", first_page + page, area.x, area.y, area.width,
                       area.height, picture.area.x, picture.area.y);
  }

 private:
  struct page_group {
    atlas packed;
    int first_page = 0;
  };
  struct named_page {
    std::string name;
    const atlas* packed;
    const atlas::page* page;
  };

  std::map<std::string, page_group> groups_;
  std::vector<named_page> pages_;
};

std::string index_lines(const sprite& baked, const page_set& pages) {
  std::string lines = fmt::format("sprite {} {} {} {} {} {} {} {} {} {}\n", baked.name, baked.width,
                                  baked.height, baked.origin_x, baked.origin_y, baked.mask.left,
                                  baked.mask.top, baked.mask.right, baked.mask.bottom, baked.fps);
  for (const cutout& frame : baked.frames) {
    lines += fmt::format("frame {}\n", pages.place_of(baked.page_group, frame));
  }
  return lines;
}

std::string index_lines(const font& baked, const page_set& pages) {
  std::string lines = fmt::format("font {} {} {}\n", baked.name, baked.line_height, baked.spacing);
  for (const glyph& each : baked.glyphs) {
    // The cast writes the code point as a decimal number: 'A' becomes 65.
    lines += fmt::format("glyph {} {} {}\n", static_cast<std::uint32_t>(each.code), each.advance,
                         pages.place_of(baked.page_group, each.picture));
  }
  return lines;
}

void bake_drawing(const fs::path& file, const std::string& stem, const fs::path& folder) {
  const drawing art(file);
  const name_filter all = [](const std::string&) { return true; };
  const std::vector<sprite> sprites = render_sprites(art, atlas_scale, all);
  const std::vector<font> fonts = render_fonts(art, atlas_scale, all);

  page_set pages;
  for (const sprite& each : sprites) {
    // Sprites and fonts that name the same group share its pages.
    for (const cutout& frame : each.frames) pages.add(each.page_group, frame, each.source);
  }
  for (const font& each : fonts) {
    for (const glyph& letter : each.glyphs) pages.add(each.page_group, letter.picture, each.source);
  }
  pages.pack(stem);
  pages.write_pictures(folder / "pictures");

  std::string index = pages.page_lines();
  for (const sprite& each : sprites) index += index_lines(each, pages);
  for (const font& each : fonts) index += index_lines(each, pages);
  write_file(folder / "sprites.index", index);
}

// "themes/meadow.svg" gives "themes.meadow".
std::string page_stem(const fs::path& file, const fs::path& art_folder) {
  std::string stem = file.lexically_relative(art_folder).replace_extension().generic_string();
  // The index separates its fields by spaces, so a space in a page's name would shift the width
  // and height after it.
  if (stem.find(' ') != std::string::npos) throw error(file, "its name cannot have a space");
  std::ranges::replace(stem, '/', '.');
  return stem;
}

// Moves on the page number in a frame's or a glyph's line.
std::string renumbered(const std::string& line, int first_page, int page_count) {
  // The page follows "frame", or "glyph" with its code and advance. With first_page 3 and at least
  // 4 pages so far, "glyph 65 12 0 4 ..." becomes "glyph 65 12 3 4 ...".
  const int words_before = line.starts_with("frame ") ? 1 : line.starts_with("glyph ") ? 3 : 0;
  if (words_before == 0) return line;
  std::size_t start = 0;
  for (int word = 0; word < words_before; ++word) start = line.find(' ', start) + 1;
  const std::size_t end = line.find(' ', start);
  // Only empty frames name a page beyond the last, and any page will do for them.
  const int page = std::min(first_page + std::stoi(line.substr(start)), page_count - 1);
  // With no pages at all the line above gives -1, which becomes 0 here.
  return line.substr(0, start) + std::to_string(std::max(page, 0)) + line.substr(end);
}

}  // namespace

std::vector<job> picture_jobs(const fs::path& content) {
  const fs::path art_folder = content / "art";
  const std::vector<fs::path> files = list_files(art_folder, ".svg");
  // Each task fills its own slot, so the threads need no lock and the drawings keep the order of
  // the files.
  std::vector<std::unique_ptr<drawing>> drawings(files.size());
  parallel_for(files.size(), [&](std::size_t index) {
    drawings[index] = std::make_unique<drawing>(files[index]);
  });

  std::vector<job> jobs;
  name_register names;
  for (std::size_t index = 0; index < files.size(); ++index) {
    const drawing& art = *drawings[index];
    if (art.sprites().empty() && art.fonts().empty()) continue;
    names.enter(art);
    const std::string stem = page_stem(files[index], art_folder);
    jobs.push_back({"art/" + stem, format_version, art.files(),
                    [file = files[index], stem](const fs::path& folder) {
                      bake_drawing(file, stem, folder);
                    }});
  }
  return jobs;
}

std::string join_sprite_indexes(const std::vector<std::string>& indexes) {
  std::string pages;
  std::string rest;
  int page_count = 0;
  for (const std::string& index : indexes) {
    // Fixed before this index's own pages are counted: after an index with 2 pages, page 0 of the
    // next becomes 2. An index must list its pages before its frames, since renumbered limits a
    // page by the count so far.
    const int first_page = page_count;
    std::istringstream lines(index);
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("page ")) {
        pages += line + '\n';
        ++page_count;
      } else {
        rest += renumbered(line, first_page, page_count) + '\n';
      }
    }
  }
  return pages + rest;
}

}  // namespace quorbel::bake
