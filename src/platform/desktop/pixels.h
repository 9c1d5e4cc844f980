#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/colour.h"
#include "platform/desktop/bitmap.h"
#include "platform/desktop/sdl.h"

// Pictures in memory. All of them are ARGB with straight alpha.

namespace quorbel {

inline constexpr Uint32 with_alpha = SDL_PIXELFORMAT_ARGB8888;
inline constexpr Uint32 without_alpha = SDL_PIXELFORMAT_RGB888;

owned_surface blank_surface(int width, int height, Uint32 format = with_alpha);
std::span<std::uint32_t> row_of(const SDL_Surface& picture, int y);

// Whether the device paints with the processor, in ordinary memory.
bool is_software(SDL_Renderer& device);

// Both are smooth when scaled.
owned_texture texture_of(SDL_Renderer& device, const SDL_Surface& picture);
owned_texture blank_target(SDL_Renderer& device, int width, int height, Uint32 format);

// Where a software device keeps a texture made by texture_of, and where its screen is. Neither is
// there for a graphics card, nor for a screen with pixels of another kind.
std::optional<bitmap> bitmap_of(SDL_Texture& texture);
std::optional<bitmap> bitmap_of(SDL_Surface* screen);

// The top-left corner of whatever the device is drawing on.
owned_surface read_target(SDL_Renderer& device, int width, int height);

void apply_shading(SDL_Surface& picture, shading shade);

// Averages each square of `factor` pixels of an opaque picture into one of `small`, from `at` on.
void reduce_into(SDL_Surface& small, SDL_Point at, const SDL_Surface& picture, int factor);

}  // namespace quorbel
