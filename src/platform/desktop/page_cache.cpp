/*
 * Keeps pages of pictures as textures and gives out a source to draw any cutout from. `fetch`
 * loads a page on first use; a normal cutout is drawn from the page itself, a shaded one from a
 * small texture derived once and kept with the page. `load_one_expected` loads ahead, one page a
 * call. `drop_unused_by` and a new scale free pages along with all that was made from them, so
 * what `fetch` returned for such a page must no longer be used.
 */
#include "platform/desktop/page_cache.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/content_error.h"
#include "platform/desktop/pixels.h"

namespace quorbel {
namespace {

constexpr int pixels_worth_packing = 96 * 96;

// One number for a corner, distinct while x stays below 0x8000: x 3 and y 2 give 65539.
int corner_key(const cutout& source) { return source.y * 0x8000 + source.x; }

owned_surface read_png(const std::string& path) {
  const owned_surface as_stored(IMG_Load(path.c_str()));
  if (!as_stored) throw content_error(path + ": " + IMG_GetError());
  return owned_surface(
      required(SDL_ConvertSurfaceFormat(as_stored.get(), with_alpha, 0), "a picture"));
}

// Most of the time that a page takes to load goes into touching fresh memory. Left to itself, the
// allocator would hand each big block back to the system, and the next page would pay again.
void reuse_freed_memory() {
#ifdef __GLIBC__
  constexpr int biggest_page_bytes = 32 << 20;
  // Blocks under 32 MiB now come from the heap, whose free end is given back only when it exceeds
  // the same size.
  mallopt(M_MMAP_THRESHOLD, biggest_page_bytes);
  mallopt(M_TRIM_THRESHOLD, biggest_page_bytes);
#endif
}

}  // namespace

page_cache::page_cache(SDL_Renderer& device, std::string content_folder)
    : device_(&device), folder_(std::move(content_folder)) {
  reuse_freed_memory();
}

void page_cache::set_scale(int scale) {
  // Textures, opacity maps and variants are all measured in pixels of the old scale, so none can
  // be kept.
  if (scale != scale_) pages_.clear();
  scale_ = scale;
}

picture_source page_cache::fetch(const cutout& source, shading shade) {
  auto found = pages_.find(source.page);
  // `load` may throw, and then the map is left without an entry for the page.
  if (found == pages_.end()) found = pages_.emplace(source.page, load(source.page)).first;
  page& home = found->second;

  const SDL_Rect area = area_of(source);
  const variant_key key{area.x, area.y, area.w, area.h, shade};
  if (shade == shading::normal) {
    picture_source ready{home.texture.get(), area};
    const auto known = home.opacities.find(corner_key(source));
    if (known != home.opacities.end()) ready.opacities = &known->second;
    if (home.pixels && home.pixels->contains(area)) ready.pixels = home.pixels;
    // Measured before scaling, so the choice is the same at every scale: 96 by 96 is packed, 100
    // by 90 is not.
    if (ready.pixels && source.width * source.height >= pixels_worth_packing) {
      // The runs are built only when the key is new; later calls find them ready.
      ready.packed = &home.packed.try_emplace(key, home.pixels->part(area)).first->second;
    }
    return ready;
  }

  owned_texture& variant = home.variants[key];
  if (!variant) variant = derive(*home.texture, area, shade);
  // The variant holds this cutout alone, so its area starts at 0, 0 and not at its place on the
  // page.
  return {variant.get(), {0, 0, area.w, area.h}, nullptr, bitmap_of(*variant)};
}

void page_cache::load_one_expected() {
  // Strikes off pages that have been loaded since, among them the one from the last call.
  std::erase_if(expected_, [&](int index) { return pages_.contains(index); });
  if (!expected_.empty()) pages_.emplace(expected_.front(), load(expected_.front()));
}

void page_cache::drop_unused_by(const draw_list& list) {
  std::set<int> used;
  for (const draw_command& command : list.commands) {
    if (const auto* picture = std::get_if<draw_cutout>(&command)) used.insert(picture->source.page);
  }
  // Judged by this one list, so a page loaded ahead goes too if nothing in the list draws from it.
  std::erase_if(pages_, [&](const auto& entry) { return !used.contains(entry.first); });
}

page_cache::page page_cache::load(int index) const {
  const page_info& info = all_pages().at(index);
  const std::string path = fmt::format("{}/pictures/{}@{}x.png", folder_, info.name, scale_);
  const owned_surface pixels = read_png(path);
  // Every area is computed from the index, so a file of another size would yield the wrong pixels.
  if (pixels->w != info.width * scale_ || pixels->h != info.height * scale_) {
    throw content_error(path + ": its size is not the one in the index");
  }

  page loaded{texture_of(*device_, *pixels), {}, {}, {}, {}};
  loaded.pixels = bitmap_of(*loaded.texture);
  for (const sprite_info& sprite : all_sprites()) {
    for (const cutout& frame : sprite.frames) {
      const SDL_Rect area = area_of(frame);
      if (frame.page != index || SDL_RectEmpty(&area) == SDL_TRUE) continue;
      if (area.x < 0 || area.y < 0 || area.x + area.w > pixels->w || area.y + area.h > pixels->h) {
        throw content_error(path + ": " + sprite.name + " lies outside it");
      }
      // Where frames share a corner the first one's map is kept; it answers `translucent` for
      // parts that reach past its edge.
      loaded.opacities.try_emplace(corner_key(frame), *pixels, area);
    }
  }
  return loaded;
}

// The pixels are read back from the device, so that no second copy of the page has to be kept.
owned_texture page_cache::derive(SDL_Texture& texture, const SDL_Rect& area, shading shade) const {
  const owned_texture copy = blank_target(*device_, area.w, area.h, with_alpha);
  SDL_SetRenderTarget(device_, copy.get());
  // No blending and neutral colour and alpha, so that the copy gets the page's own pixels,
  // whatever earlier drawing set on the texture.
  SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(&texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(&texture, 255);
  SDL_RenderCopy(device_, &texture, &area, nullptr);
  // Has to come before the target is switched back, because SDL reads from the current one.
  const owned_surface pixels = read_target(*device_, area.w, area.h);
  // Goes back to the default target, not to the one that was set before the call.
  SDL_SetRenderTarget(device_, nullptr);

  apply_shading(*pixels, shade);
  return texture_of(*device_, *pixels);
}

SDL_Rect page_cache::area_of(const cutout& source) const {
  return {source.x * scale_, source.y * scale_, source.width * scale_, source.height * scale_};
}

}  // namespace quorbel
