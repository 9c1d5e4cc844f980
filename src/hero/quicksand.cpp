// Quicksand swallows him slowly. Each jump frees him for a frame.

#include <utility>

#include "hero/hero_rules.h"
#include "hero/pibbet.h"
#include "mechanics/crate_surroundings.h"

namespace quorbel {
namespace {

constexpr double sinking_speed = units(3);
constexpr int immune_frames = 2;

}  // namespace

void pibbet::touch_quicksand(world& /*w*/, quicksands& area) {
  if (sand.quicksand_immune()) return;
  // Only a mark for this frame. update_quicksand takes it and clears it, so a frame in which no
  // area touches him means that he has left the sand.
  sand.quicksand_check = true;
  sand.quicksand_y = area.y;
}

void pibbet::sink() {
  if (sand.in_quicksand && !dead) vspeed = sinking_speed;
}

void pibbet::update_quicksand() {
  if (!std::exchange(sand.quicksand_check, false)) {
    if (sand.in_quicksand) {
      hspeed = 0;
      sand.in_quicksand = false;
      can_double_jump = true;
    }
  } else if (sand.in_quicksand || !sand.quicksand_immune()) {
    hspeed = 0;
    sand.in_quicksand = true;
  }
  // Moving downwards ends the immunity at once, whatever is left on the timer, so that he can be
  // caught again as he drops back.
  if (vspeed > 0) sand.quicksand_immune_timer = 0;
}

void pibbet::escape_quicksand(world& w) {
  kick_up_puffs(w, {x, sand.quicksand_y}, dirt_puffs);
  sand.in_quicksand = false;
  sand.quicksand_immune_timer = immune_frames;
}

}  // namespace quorbel
