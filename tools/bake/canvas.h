/*
 * Lets Cairo draw straight into the memory of an image, through handles that free themselves.
 */
#pragma once

#include <cairo.h>

#include <memory>

#include "bake/image.h"

namespace quorbel::bake {

using cairo_surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using cairo_context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Cairo's view of an image, which has to outlive it.
inline cairo_surface surface_of(image& pixels) {
  return {cairo_image_surface_create_for_data(
              reinterpret_cast<unsigned char*>(pixels.pixels.data()), CAIRO_FORMAT_ARGB32,
              pixels.width, pixels.height, pixels.width * 4),
          cairo_surface_destroy};
}

inline cairo_context draw_on(image& pixels) {
  // The context holds its own reference to the surface, so the temporary handle can let go of it
  // here.
  return {cairo_create(surface_of(pixels).get()), cairo_destroy};
}

}  // namespace quorbel::bake
