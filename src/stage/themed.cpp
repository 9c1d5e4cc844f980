/*
 * Joins the parts of a themed picture's name in a fixed order and looks the sprite up by the
 * result.
 */
#include "stage/themed.h"

#include "engine/catalogue.h"
#include "frame/globals.h"

namespace quorbel {

sprite_id themed_sprite(const world& w, std::string_view stem, std::string_view tail) {
  const game_globals& g = globals(w);
  std::string name(stem);
  name.append(asset_word(g.stage_type)).append(tail).append(g.alt_pal ? "_alt" : "");
  return sprite_named(name);
}

}  // namespace quorbel
