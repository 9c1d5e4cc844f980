#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/drawing.h"
#include "bake/render.h"

namespace quorbel::bake {

constexpr int largest_picture = 2048;

struct sprite {
  struct edges {
    int left = 0, top = 0, right = 0, bottom = 0;  // all inclusive
  };

  std::string name;
  std::string page_group;
  element source;
  int width = 0, height = 0;
  int origin_x = 0, origin_y = 0;
  edges mask;
  double fps = 0;
  std::vector<cutout> frames;
};

using name_filter = std::function<bool(const std::string&)>;

// Renders the drawing's sprites whose names are wanted, each followed by its mirror.
std::vector<sprite> render_sprites(const drawing& art, int scale, const name_filter& wanted);

// What render_sprites hands to the renderer: every frame of every sprite, as an SVG document.
std::vector<std::string> sprite_documents(const drawing& art);

}  // namespace quorbel::bake
