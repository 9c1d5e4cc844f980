#pragma once

// The depths of a room's layers, nearest first. Puffs, flashes and menus use depths about 0, in
// front of them all.
namespace quorbel::layers {

inline constexpr int effects = 0;
inline constexpr int camera_bounds = 50;
inline constexpr int front_top = 100;
inline constexpr int text = 150;
inline constexpr int ground = 200;
inline constexpr int instances = 300;
inline constexpr int instances2 = 400;
inline constexpr int back_instances = 500;
inline constexpr int props = 600;
inline constexpr int ending_backdrops = 900;  // in front of the room's own
inline constexpr int backdrops = 1000;

}  // namespace quorbel::layers
