#pragma once

#include <optional>

#include "bosses/boss.h"

namespace quorbel {

struct puff_style;

// A boss that charges from end to end of its arena (bosses 5 and 6). Either end stops it dead and
// knocks it back dazed, up out of its floor line; it comes down onto the ground or onto a closed
// block, and a second later it faces the other end.
struct charging_boss : object<charging_boss, boss> {
  enum : timer_id { bounce_timer = boss::first_boss_timer, stun_timer, first_charger_timer };

  static constexpr double bounce_frames = 18;  // a new knock-back is ignored so long
  static constexpr double stun_frames = 60;
  static constexpr double knock_back = units(20);
  static constexpr double knock_up = units(40);
  static constexpr double bound_shake = 1.6;

  void on_timer(world& w, timer_id timer) override;

  bool charging = false;
  bool go_left = false;
  bool go_right = false;
  bool stunned = false;
  bool stunned_bounce = false;
  bool on_ground = true;
  double boundary_left = 0;
  double boundary_right = 0;

 protected:
  // Under either bottom corner, at the depth of its next move: the next pixel down while it stands
  // or falls, inside its own box while it rises. A probe at its own bottom row would find nothing
  // under a standing boss, and it would never stand.
  bool ground_below(const world& w) const;
  bool on_tiles(const world& w, int below) const;

  // Coming down from its floor line or above onto a closed block, it settles onto it.
  bool lands_on_walls(world& w);

  // Past an end of its arena, unless a knock-back is still fresh: held at that end with the camera
  // shaken. Gives whether the end was the left one.
  std::optional<bool> stopped_at_an_end(world& w);

  // Away from what struck it and up into the air, dazed in `look`, with a thud.
  void knocked_back(world& w, bool to_the_right, sprite_id look);

  // Dust off the wall at the end it hit, three puffs fanned away from it.
  void dust_off_the_end(world& w, bool at_left, const puff_style& style) const;
};

}  // namespace quorbel
