#pragma once

#include "engine/kind.h"
#include "engine/world.h"
#include "frame/theme.h"
#include "frame/units.h"
#include "stage/families.h"

// What all enemies have in common: facing, falling, and feeling their way.

namespace quorbel {

// A picture for each facing.
struct two_ways {
  sprite_id left;
  sprite_id right;

  constexpr sprite_id operator()(bool facing_left) const { return facing_left ? left : right; }
  constexpr bool has(sprite_id sprite) const { return sprite == left || sprite == right; }
};

constexpr double toward(bool left, double speed) { return left ? -speed : speed; }

// Degrees a frame for each unit of a `turning_speed`.
inline constexpr double spin_scale = 0.0174;

struct gravity {
  double pull = acceleration(2);
  double cap = units(48);

  // In a stage of that type things fall gently.
  gravity light_in(const world& w, theme type) const;

  void act_on(instance& thing) const;
};

// Where a thing's speeds are about to take it. A pair of probes is not quite even-handed: the
// right-hand one under a thing counts even while it rises.
bool ground_under(const world& w, const instance& thing, int reach = 1);
bool ground_ahead(const world& w, const instance& thing);

bool below_view(const world& w, const instance& thing);

// Tells a lurking enemy that a living hero has come near. It is blind at the first asking.
class ambush {
 public:
  bool sprung(const world& w, const instance& lurker, double range);

 private:
  bool primed_ = false;
};

// An unseen barrier for the swimmers and the sundae.
struct chase_hotdog_blocker : object<chase_hotdog_blocker> {
  static void describe(kind<chase_hotdog_blocker>& k) { k.area(tile_size, tile_size); }
};

}  // namespace quorbel
