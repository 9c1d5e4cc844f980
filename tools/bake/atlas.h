#pragma once

#include <unordered_map>
#include <vector>

#include "bake/render.h"

namespace quorbel::bake {

// The scale that an atlas takes its pictures at. The 1× set is made by halving them.
constexpr int atlas_scale = 2;
constexpr int largest_page = 2048;

// Packs pictures on pages. All sizes and places are those of the 1× set.
class atlas {
 public:
  struct spot {
    int page = 0;
    rect area;
  };
  struct page {
    int width = 0, height = 0;
    int gutter = 0;
    std::vector<std::size_t> pictures;
  };

  // The picture has to outlive the atlas. One that is already there takes no more room.
  void add(const cutout& picture);

  // Call once, after all is added.
  void pack();

  const std::vector<page>& pages() const { return pages_; }
  spot spot_of(const cutout& picture) const;
  image draw(const page& wanted, int scale) const;  // with straight alpha

 private:
  struct entry {
    const image* pixels = nullptr;
    spot place;
  };

  void give_own_page(std::size_t picture);
  void pack_on_shelves(std::vector<std::size_t> pictures);

  std::vector<entry> entries_;
  std::unordered_multimap<std::size_t, std::size_t> by_hash_;
  std::unordered_map<const cutout*, std::size_t> by_address_;
  std::vector<page> pages_;
};

}  // namespace quorbel::bake
