#pragma once

#include <cstdint>
#include <string_view>

// Any of these may be called on any platform: each does nothing where it does not apply.

namespace quorbel {

class world;

// clang-format off
enum class achievement : std::uint8_t {
  two_day_streak, five_day_streak, ten_day_streak, star, pastrami, halloween, christmas,
  zorvan, flimbo, possum,
};

// In the order of the consoles' numbers: trophies count from 0, the Xbox's achievements from 1.
enum class trophy : std::uint8_t {
  level6, level8, boss11, level18, level19, boss12, boss13, boss14, boss15, possum_mode,
};
// clang-format on

// Windows and the phones. Each is reported once in a run.
void unlock_achievement(world& w, achievement earned);

// Windows: straight to the store, unless it has the id already.
void unlock_store_achievement(world& w, std::string_view id);

// Xbox One and PlayStation.
void unlock_trophy(world& w, trophy earned);

// Xbox One alone, for what earns nothing on the PlayStation.
void unlock_xbox_achievement(world& w, trophy earned);

}  // namespace quorbel
