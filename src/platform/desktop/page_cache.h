#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/draw_list.h"
#include "platform/desktop/bitmap.h"
#include "platform/desktop/opacity_map.h"
#include "platform/desktop/packed_picture.h"
#include "platform/desktop/sdl.h"

namespace quorbel {

// Pixels that are ready to be drawn.
struct picture_source {
  SDL_Texture* texture = nullptr;
  SDL_Rect area{};
  const opacity_map* opacities = nullptr;  // null when they are not known
  std::optional<bitmap> pixels{};          // of the whole texture, where they can be reached
  const packed_picture* packed = nullptr;  // of `area`, if it is big and has `pixels`
};

// The atlas pages in use, at one scale.
class page_cache {
 public:
  page_cache(SDL_Renderer& device, std::string content_folder);

  // 1 or 2. A change drops every page.
  void set_scale(int scale);
  int scale() const { return scale_; }

  // Loads or derives what is missing, which may change the device's target. Throws content_error.
  picture_source fetch(const cutout& source, shading shade);

  // Notes pages that will be wanted, in place of any noted before. Each call of load_one_expected
  // then loads one, so that no single frame pays for them all.
  void expect(std::vector<int> pages) { expected_ = std::move(pages); }
  void load_one_expected();

  void drop_unused_by(const draw_list& list);
  int pages_loaded() const { return static_cast<int>(pages_.size()); }

 private:
  using variant_key = std::tuple<int, int, int, int, shading>;

  struct page {
    owned_texture texture;
    std::optional<bitmap> pixels;
    std::unordered_map<int, opacity_map> opacities;  // by a picture's corner
    std::map<variant_key, owned_texture> variants;
    std::map<variant_key, packed_picture> packed;
  };

  page load(int index) const;
  owned_texture derive(SDL_Texture& texture, const SDL_Rect& area, shading shade) const;
  SDL_Rect area_of(const cutout& source) const;

  SDL_Renderer* device_;
  std::string folder_;
  int scale_ = 1;
  std::map<int, page> pages_;
  std::vector<int> expected_;
};

}  // namespace quorbel
