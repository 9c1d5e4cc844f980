#pragma once

#include <cstdint>
#include <string_view>

#include "engine/assets.h"

namespace quorbel {

// clang-format off
enum class pose : std::uint8_t {
  under_ground, emerge, idle, walk, jump, flip, fall, ground, spin, struggle, climb, climb_idle,
  dead, ride, ride_dead, wall_slide, skid,
};
// clang-format on

inline constexpr int pose_count = static_cast<int>(pose::skid) + 1;

enum class playback : std::uint8_t {
  once,         // it stays on its last frame
  looped,       // with a costume in step
  free_running  // looped, and a costume keeps its own time
};

struct pose_pictures {
  sprite_id left;
  sprite_id right;
  playback plays;
  std::string_view costume_word;  // as in spr_carrot_WORD_left; empty if costumes lack the pose

  bool sided() const { return left != right; }
};

const pose_pictures& pictures_of(pose which);

}  // namespace quorbel
