/*
 * Makes 32-bit pictures as surfaces and textures, changes their pixels, and finds the memory
 * behind those that the processor can reach. The loops over pixels all go through row_of, which
 * hides how rows are laid out. The textures share one helper, so they scale alike. The access that
 * texture_of picks decides whether bitmap_of can lock the texture later, so the two belong
 * together.
 */
#include "platform/desktop/pixels.h"

#include <algorithm>
#include <cstddef>

namespace quorbel {
namespace {

constexpr std::uint32_t alpha_bits = 0xff000000;

// Each channel must be 255 or less, or it would spill into the next. Alpha is left at zero for the
// caller to add.
constexpr std::uint32_t packed(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return red << 16U | green << 8U | blue;
}

owned_texture blank_texture(SDL_Renderer& device, int width, int height, Uint32 format,
                            SDL_TextureAccess access) {
  owned_texture texture(
      required(SDL_CreateTexture(&device, format, access, width, height), "a texture"));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

// The area must not be empty, as its size is the divisor. Fractions are dropped: reds of 10, 20,
// 30 and 41 give 25. Alpha is not averaged but set to full.
std::uint32_t average_of(const SDL_Surface& picture, const SDL_Rect& area) {
  std::uint32_t red = 0;
  std::uint32_t green = 0;
  std::uint32_t blue = 0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (const std::uint32_t pixel : row_of(picture, y).subspan(area.x, area.w)) {
      const colour part = rgb(pixel);
      red += part.red;
      green += part.green;
      blue += part.blue;
    }
  }
  const std::uint32_t count = area.w * area.h;
  return alpha_bits | packed(red / count, green / count, blue / count);
}

}  // namespace

owned_surface blank_surface(int width, int height, Uint32 format) {
  return owned_surface(
      required(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), "a picture"));
}

std::span<std::uint32_t> row_of(const SDL_Surface& picture, int y) {
  // The pitch is in bytes and may include padding after the pixels, so it sets the step between
  // rows while the span stops at the width.
  const std::size_t pixels_per_row = picture.pitch / sizeof(std::uint32_t);
  return {static_cast<std::uint32_t*>(picture.pixels) + pixels_per_row * y,
          static_cast<std::size_t>(picture.w)};
}

bool is_software(SDL_Renderer& device) {
  // Zeroed, so that a failed query counts as not software.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&device, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

owned_texture texture_of(SDL_Renderer& device, const SDL_Surface& picture) {
  // Streaming lets bitmap_of lock the texture later.
  const auto access = is_software(device) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  owned_texture texture = blank_texture(device, picture.w, picture.h, with_alpha, access);
  SDL_UpdateTexture(texture.get(), nullptr, picture.pixels, picture.pitch);
  return texture;
}

owned_texture blank_target(SDL_Renderer& device, int width, int height, Uint32 format) {
  return blank_texture(device, width, height, format, SDL_TEXTUREACCESS_TARGET);
}

// Only a streaming texture can be locked. In software the lock shows the one copy of its pixels,
// which stays where it is for as long as the texture lives.
std::optional<bitmap> bitmap_of(SDL_Texture& texture) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(&texture, nullptr, &pixels, &pitch) != 0) return std::nullopt;
  SDL_UnlockTexture(&texture);

  SDL_Point size{};
  SDL_QueryTexture(&texture, nullptr, nullptr, &size.x, &size.y);
  return bitmap(pixels, pitch, size.x, size.y);
}

std::optional<bitmap> bitmap_of(SDL_Surface* screen) {
  if (screen == nullptr || screen->format->format != without_alpha) return std::nullopt;
  return bitmap(screen->pixels, screen->pitch, screen->w, screen->h);
}

owned_surface read_target(SDL_Renderer& device, int width, int height) {
  owned_surface picture = blank_surface(width, height);
  const SDL_Rect area{0, 0, width, height};
  SDL_RenderReadPixels(&device, &area, with_alpha, picture->pixels, picture->pitch);
  return picture;
}

void apply_shading(SDL_Surface& picture, shading shade) {
  if (shade == shading::normal) return;
  for (int y = 0; y < picture.h; ++y) {
    for (std::uint32_t& pixel : row_of(picture, y)) {
      const colour part = rgb(pixel);
      // The weights add up to 256, so white stays 255, while pure red becomes 76.
      const std::uint32_t brightness = (77 * part.red + 150 * part.green + 29 * part.blue) / 256;
      const std::uint32_t level = shade == shading::white ? 255 : brightness;
      // Alpha is kept, so the white shade leaves a silhouette of the picture.
      pixel = (pixel & alpha_bits) | packed(level, level, level);
    }
  }
}

void reduce_into(SDL_Surface& small, SDL_Point at, const SDL_Surface& picture, int factor) {
  for (int y = 0; y < picture.h; y += factor) {
    const auto row = row_of(small, at.y + y / factor).subspan(at.x);
    // Copies alpha as it is, unlike the averaging below.
    if (factor == 1) {
      std::ranges::copy(row_of(picture, y), row.begin());
      continue;
    }
    // Squares at the right and bottom edges may be cut short. A picture 5 wide at factor 2 has
    // squares of 2, 2 and 1 and needs 3 pixels in `small`.
    const int height = std::min(factor, picture.h - y);
    for (int x = 0; x < picture.w; x += factor) {
      row[x / factor] = average_of(picture, {x, y, std::min(factor, picture.w - x), height});
    }
  }
}

}  // namespace quorbel
