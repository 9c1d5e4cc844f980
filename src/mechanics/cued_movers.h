#pragma once

#include <span>
#include <string_view>

#include "engine/world.h"
#include "mechanics/path_mover.h"

// Most of the movers that switches start live further down, so they are known here by name.

namespace quorbel {

using type_names = std::span<const std::string_view>;

// Calls visit(instance&, path_mover&) type by type, oldest first within each.
template <class Visit>
void each_mover(world& w, type_names types, Visit visit) {
  for (const std::string_view name : types) {
    w.each_in_role<path_mover>([&](instance& self, path_mover& mover) {
      if (self.type_name() == name) visit(self, mover);
    });
  }
}

// Starts those that are waiting for a cue.
inline void start_paths(world& w, type_names types) {
  each_mover(w, types, [](instance& self, path_mover& mover) { mover.start_path(self); });
}

// In the order in which a remote button gathers them.
inline constexpr std::string_view remote_movers[] = {
    "medium_spiky_block",
    "tall_spiky_block",
    "wide_spiky_block",
    "saw",
    "spiked_ball",
    "lr_platform",
    "ud_platform",
    "balloon",
    "big_ud_platform",
    "big_lr_platform",
    "hook",
};

// What a movement trigger starts.
inline constexpr std::string_view triggered_movers[] = {
    "wide_spiky_block", "big_fire",        "big_fire_smoke", "big_fire_bottom",
    "side_fire",        "side_fire_smoke", "side_fire_left",
};

// What the big button starts.
inline constexpr std::string_view flood_movers[] = {"rising_water", "rising_water_bottom"};

}  // namespace quorbel
