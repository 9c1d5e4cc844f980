/*
 * Lays pictures out on texture pages and draws those pages. add() files each picture under its
 * address and lets identical ones share an entry, pack() gives every entry a page and a place, and
 * spot_of() and draw() read the result, so they make sense only after pack(). Entries point to the
 * caller's pixels instead of holding them.
 */
#include "bake/atlas.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace quorbel::bake {
namespace {

constexpr int gutter = 1;
constexpr int largest_shared_area = 288 * 288;  // 256 square, with the usual overhang

std::size_t hash_of(const image& picture) {
  // Only the pixel bytes are hashed, so an equal hash is a hint and add() still compares the
  // images.
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(picture.pixels.data()),
                                        picture.pixels.size() * sizeof(std::uint32_t)});
}

bool needs_own_page(rect area) {
  // A 300 by 300 picture is over the area limit. A strip 2047 long is under it, but with a gutter
  // on both sides it needs 2049 and no longer fits a page.
  return area.width * area.height > largest_shared_area ||
         std::max(area.width, area.height) + 2 * gutter > largest_page;
}

}  // namespace

void atlas::add(const cutout& picture) {
  if (picture.area.empty()) return;
  const std::size_t hash = hash_of(picture.pixels);
  for (auto [alike, end] = by_hash_.equal_range(hash); alike != end; ++alike) {
    if (*entries_[alike->second].pixels == picture.pixels) {
      by_address_[&picture] = alike->second;
      return;
    }
  }
  by_hash_.emplace(hash, entries_.size());
  by_address_[&picture] = entries_.size();
  entries_.push_back({&picture.pixels, {0, {0, 0, picture.area.width, picture.area.height}}});
}

void atlas::pack() {
  std::vector<std::size_t> small;
  for (std::size_t picture = 0; picture < entries_.size(); ++picture) {
    if (needs_own_page(entries_[picture].place.area)) {
      give_own_page(picture);
    } else {
      small.push_back(picture);
    }
  }
  pack_on_shelves(std::move(small));
}

// It needs no gutter: a texture's own edge repeats.
void atlas::give_own_page(std::size_t picture) {
  spot& place = entries_[picture].place;
  place.page = static_cast<int>(pages_.size());
  pages_.push_back({place.area.width, place.area.height, 0, {picture}});
}

// Rows of pictures, tallest first, on pages that come out about square.
void atlas::pack_on_shelves(std::vector<std::size_t> pictures) {
  // The stable sort keeps pictures of equal height in the order they were added, so the same input
  // gives the same layout.
  std::ranges::stable_sort(pictures, std::greater(), [&](std::size_t picture) {
    return entries_[picture].place.area.height;
  });
  double total_area = 0;
  int shelf_width = 0;
  for (const std::size_t picture : pictures) {
    const rect area = entries_[picture].place.area;
    total_area += (area.width + 2 * gutter) * (area.height + 2 * gutter);
    shelf_width = std::max(shelf_width, area.width + 2 * gutter);
  }
  // A hundred pictures of 62 by 62 take 64 by 64 each with gutters, 409600 in all. The root is
  // 640, so shelves are 768 wide and hold twelve; nine shelves make the page 576 high. The lower
  // bound keeps the widest picture on a shelf.
  shelf_width =
      std::clamp(static_cast<int>(1.2 * std::sqrt(total_area)), shelf_width, largest_page);

  int x = 0;
  int y = 0;
  for (const std::size_t picture : pictures) {
    spot& place = entries_[picture].place;
    const int width = place.area.width + 2 * gutter;
    const int height = place.area.height + 2 * gutter;
    // This cannot happen for the first picture, which always fits, so pages_.back() exists here.
    if (x + width > shelf_width) {
      x = 0;
      y = pages_.back().height;
    }
    // The first picture always opens a page, or it would land on one that belongs to a single
    // large picture.
    if (picture == pictures.front() || y + height > largest_page) {
      pages_.push_back({0, 0, gutter, {}});
      x = y = 0;
    }
    place.page = static_cast<int>(pages_.size()) - 1;
    place.area.x = x + gutter;
    place.area.y = y + gutter;
    x += width;

    page& current = pages_.back();
    current.pictures.push_back(picture);
    current.width = std::max(current.width, x);
    current.height = std::max(current.height, y + height);
  }
}

atlas::spot atlas::spot_of(const cutout& picture) const {
  // Empty pictures were never added and get a default spot; any other unknown picture makes at()
  // throw.
  return picture.area.empty() ? spot{} : entries_[by_address_.at(&picture)].place;
}

image atlas::draw(const page& wanted, int scale) const {
  image sheet(wanted.width * scale, wanted.height * scale);
  for (const std::size_t picture : wanted.pictures) {
    const auto& [pixels, place] = entries_[picture];
    paste(sheet, straightened(scale == atlas_scale ? *pixels : halved(*pixels)),
          place.area.x * scale, place.area.y * scale, wanted.gutter * scale);
  }
  return sheet;
}

}  // namespace quorbel::bake
