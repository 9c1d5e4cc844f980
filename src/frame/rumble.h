#pragma once

#include <cstdint>

namespace quorbel {

class world;

// clang-format off
enum class rumble : std::uint8_t {
  small_thud, thud, dead, spring, star, item, crumble, balloon, boss_pop, emerge, exit,
  rocket_room, screech,
};

// These come in a left and a right form, which drive the motor on that side.
enum class sided_rumble : std::uint8_t { small_thud, crate, big_thud, spike, block, cannon, explode };
// clang-format on

enum class side : std::uint8_t { left, right };

// Requests to the global controller, which applies the player's setting.
void play_rumble(world& w, rumble pattern);
void play_rumble(world& w, sided_rumble pattern, side where);
void stop_rumble(world& w);

// PlayStation 5, once: finds each pad's vibration output, on which the patterns play as sounds.
void setup_haptic_emitters(world& w);

}  // namespace quorbel
