#pragma once

#include <cstdint>

namespace quorbel {

class world;

// The saved settings that the menus turn on and off.
enum class setting_switch : std::uint8_t { timer, sound, music, vibration, direction_pad };

bool is_on(const world& w, setting_switch which);

// With a click and a save. When the gains follow is up to the menu.
void flip(world& w, setting_switch which);

}  // namespace quorbel
