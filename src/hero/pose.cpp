/*
 * Holds one row of pictures, playback and costume word for each pose, and looks a row up by the
 * number of its pose. The rows must therefore keep the order of the enum: two swapped rows still
 * compile and simply show the wrong pictures. Poses that look the same from both sides name one
 * sprite twice, which makes sided() false.
 */
#include "hero/pose.h"

#include <array>

namespace quorbel {
namespace {

using enum playback;

// In the order of `pose`. A costume rides in its standing pose.
constexpr std::array<pose_pictures, pose_count> poses{{
    {"spr_pibbet_underground"_sprite, "spr_pibbet_underground"_sprite, free_running, "underground"},
    {"spr_pibbet_emerge"_sprite, "spr_pibbet_emerge"_sprite, once, "emerge"},
    {"spr_pibbet_idle_left"_sprite, "spr_pibbet_idle_right"_sprite, looped, "idle"},
    {"spr_pibbet_walk_left"_sprite, "spr_pibbet_walk_right"_sprite, free_running, "walk"},
    {"spr_pibbet_jump_left"_sprite, "spr_pibbet_jump_right"_sprite, once, "jump"},
    {"spr_pibbet_flip_left"_sprite, "spr_pibbet_flip_right"_sprite, free_running, "flip"},
    {"spr_pibbet_fall_left"_sprite, "spr_pibbet_fall_right"_sprite, once, "fall"},
    {"spr_pibbet_ground_left"_sprite, "spr_pibbet_ground_right"_sprite, once, "ground"},
    {"spr_pibbet_spin"_sprite, "spr_pibbet_spin"_sprite, free_running, "spin"},
    {"spr_pibbet_struggle"_sprite, "spr_pibbet_struggle"_sprite, free_running, "struggle"},
    {"spr_pibbet_climb_left"_sprite, "spr_pibbet_climb_right"_sprite, looped, "climb"},
    {"spr_pibbet_climb_idle_left"_sprite, "spr_pibbet_climb_idle_right"_sprite, looped,
     "climb_idle"},
    {"spr_pibbet_dead"_sprite, "spr_pibbet_dead"_sprite, once, "dead"},
    {"spr_pibbet_ride_left"_sprite, "spr_pibbet_ride_right"_sprite, looped, "idle"},
    {"spr_pibbet_ride_dead"_sprite, "spr_pibbet_ride_dead"_sprite, once, "dead"},
    {"spr_panic_wall_left"_sprite, "spr_panic_wall_right"_sprite, looped, ""},
    {"spr_panic_skid_left"_sprite, "spr_panic_skid_right"_sprite, once, ""},
}};

}  // namespace

// pose::idle is 2 and so gets the third row. There is no range check, so the value must be a real
// pose. The reference stays valid, as the table lives as long as the program.
const pose_pictures& pictures_of(pose which) { return poses[static_cast<std::size_t>(which)]; }

}  // namespace quorbel
