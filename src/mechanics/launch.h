#pragma once

#include <cstdint>

#include "engine/assets.h"
#include "frame/rumble.h"
#include "frame/units.h"

namespace quorbel {

class instance;
struct hero_body;

// What a launcher does to the hero. Speeds are in pixels a frame.
struct launch {
  double on_foot;
  double riding;
  rumble feel = rumble::spring;
  bool springing = true;  // letting go of the jump does not cut the rise
  bool big = false;       // steering only nudges his speed

  double speed_for(const hero_body& hero) const;

  // All but the speed: this comes once a bounce, however long he stays in touch.
  void begin(world& w, hero_body& hero) const;
};

namespace launches {

inline constexpr launch spring{units(74), units(96)};
inline constexpr launch big_spring{units(132), units(90)};
inline constexpr launch flipper{
    .on_foot = units(82), .riding = units(164), .springing = false, .big = true};
inline constexpr launch mushroom{.on_foot = units(100), .riding = units(100), .big = true};
inline constexpr launch balloon{units(56), units(96), rumble::balloon};
inline constexpr launch hatch_balloon{units(56), units(56), rumble::balloon};

}  // namespace launches

// Where a launcher has to be for its bounce to be heard.
enum class audible : std::uint8_t { anywhere, on_screen };

void play_launch_sound(world& w, const instance& launcher, sound_id sound, audible where);

}  // namespace quorbel
