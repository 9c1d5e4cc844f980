// One-way platforms: landing on them, and being carried.

#include <utility>

#include "frame/globals.h"
#include "hero/pibbet.h"
#include "mechanics/platform1.h"

namespace quorbel {
namespace {

constexpr int deepest_landing = 8;  // pixels below a platform's top
constexpr int standing_allowance = 5;
constexpr int release_frames = 6;
constexpr double possum_reach = 2;
constexpr double sole_depth = 2;  // how far his picture reaches below his feet

}  // namespace

void pibbet::land_on_platform(world& w) {
  if (vspeed < 0) return;
  const double reach = vspeed + (globals(w).possum_mode ? possum_reach : 0);
  platforms* below = w.first_overlap<platforms>(*this, 0, reach);
  if (below == nullptr) return;
  if (auto* ledge = w.first_overlap<platform1>(*this, 0, reach)) below = ledge;

  const int sunk = bounds().bottom - below->bounds().top;
  if (sunk > deepest_landing + footing.platform_threshold || !below->bears_hero()) return;

  vspeed = 0;
  footing.ground_check = footing.platform_check = true;
  footing.current_platform = below;
  if (footing.platform_release_delay == 0 || hspeed != 0) footing.platform_pos_x = x - below->x;
  footing.platform_release_delay = release_frames;
  below->hero_landed(w);
}

// A platform holds him for five frames after he last found it.
void pibbet::update_platform_state(const world& w) {
  const bool found = std::exchange(footing.platform_check, false);
  if (found && !footing.on_platform) {
    footing.on_platform = true;
    footing.platform_threshold = standing_allowance;
    jump.jump_hang = 0;
    jump.jump_amnesty = jump_state::grace_frames;
  } else if (!found && footing.on_platform && footing.platform_release_delay == 0) {
    footing.on_platform = false;
    footing.platform_threshold = 0;
  }
  if (footing.platform_release_delay > 0) --footing.platform_release_delay;

  const platforms* carrier = footing.on_platform ? w.get(footing.current_platform) : nullptr;
  footing.platform_x_speed_offset = carrier != nullptr ? carrier->carry_speed() : 0;
}

// Standing, he is glued to his place on it; running, he only keeps its height.
void pibbet::ride_platform(const world& w) {
  if (!footing.on_platform || jump.jumping || springing) return;
  const platforms* carrier = w.get(footing.current_platform);
  if (carrier == nullptr) return;

  if (carrier->orbits()) {
    if (hspeed == 0 && input.direction() == 0) x = carrier->x + footing.platform_pos_x;
  } else if (hspeed == 0) {
    x = carrier->x + footing.platform_pos_x;
  } else {
    footing.platform_pos_x = x - carrier->x;
  }
  y = carrier->y - height() / 2 + sole_depth;
}

}  // namespace quorbel
