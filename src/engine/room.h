#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backdrop.h"
#include "engine/colour.h"
#include "engine/instance.h"
#include "engine/tile_map.h"

namespace quorbel {

// A room as it was designed. It never changes: every entry starts from it again.
struct room_plan {
  std::string name;
  std::string own_name;  // stays when the room is opened under another: it plays by this one
  std::string file;
  int width = 0;
  int height = 0;
  colour background = colours::black;

  tile_map ground;
  tile_map cover;           // where something lies on the ground, which shows no surface there
  sprite_id ground_sprite;  // tiled from its neighbours; without one the ground is unseen
  int ground_depth = 0;

  std::vector<backdrop> backdrops;

  // In order of creation, with their settings applied and their creation logic still to run.
  std::vector<std::shared_ptr<const instance>> placed;

  // Points that a route through the room passes, in order: hints for whoever searches for one.
  std::vector<point> waypoints;
};

// Where a world finds its rooms.
class room_source {
 public:
  virtual ~room_source() = default;

  // Throws content_error for a room that is missing or malformed.
  virtual std::shared_ptr<const room_plan> plan(std::string_view name) const = 0;
};

}  // namespace quorbel
