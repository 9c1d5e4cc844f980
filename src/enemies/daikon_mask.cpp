/*
 * Builds a wall that can be smashed into a cloud of rubble. The picture that create() settles on,
 * from the day's quirks and the side, is also the only record of what the wall is made of:
 * smash_daikon_mask() looks it up again to pick the matching pieces. Direction comes solely from
 * breaks_left(), which the two placeable walls at the end answer, so all else is shared.
 */
#include "enemies/daikon_mask.h"

#include <array>

#include "enemies/bouncing_gib.h"
#include "frame/layers.h"
#include "mechanics/debris.h"
#include "stage/feedback.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr int columns = 10;
constexpr int rows = 12;
constexpr double smash_shake = 2.8;

// How the rubble is thrown, in units.
constexpr int fastest_up = 20;
constexpr int fastest_down = 10;
constexpr int slowest_out = 5;
constexpr int fastest_out = 60;

constexpr sprite_id packing_case = "spr_daikon_crate"_sprite;
constexpr sprite_id mossy_wall = "spr_daikon_left_mask2"_sprite;

using rubble = std::array<sprite_id, 3>;

constexpr rubble stones{"spr_daikon_rubble1"_sprite, "spr_daikon_rubble2"_sprite,
                        "spr_daikon_rubble3"_sprite};
constexpr rubble mossy_stones{"spr_daikon_rubble1a"_sprite, "spr_daikon_rubble2a"_sprite,
                              "spr_daikon_rubble3a"_sprite};
constexpr rubble splinters{"spr_daikon_crate_debris1"_sprite, "spr_daikon_crate_debris2"_sprite,
                           "spr_daikon_crate_debris3"_sprite};

// Any picture that is neither the crate nor the mossy wall gets plain stones, so the two ordinary
// wall pictures need no entry here.
const rubble& rubble_of(sprite_id wall) {
  if (wall == packing_case) return splinters;
  return wall == mossy_wall ? mossy_stones : stones;
}

}  // namespace

// A piece of a wall that breaks to the right.
struct daikon_debris : object<daikon_debris, falling_debris> {
  static constexpr int most_spin = 100;

  void create(world& w) override {
    // Pull and cap are taken from one call, so that each piece falls by a matching pair.
    const gravity fall = debris_gravity(w.whimsy);
    pull_ = fall.pull;
    top_speed_ = fall.cap;
    spin_ = units(w.whimsy.between(-most_spin, most_spin)) * spin_scale;
  }
};
QUORBEL_OBJECT(daikon_debris);

// And of one that breaks to the left.
struct daikon_debris2 : object<daikon_debris2, daikon_debris> {};
QUORBEL_OBJECT(daikon_debris2);

void daikon_mask::describe(kind<daikon_mask>& k) {
  k.sits(anchor::floor).depth(layers::instances - 1);
}

void daikon_mask::create(world& w) {
  // Crates are tested first and so win over moss on a day that has both quirks. With neither, the
  // picture from describe() stays.
  if (today_has(w, breaks_left() ? quirk::daikon_crates_left : quirk::daikon_crates_right)) {
    sprite = packing_case;
  } else if (breaks_left() && today_has(w, quirk::sinking_daikon)) {
    sprite = mossy_wall;
  }
}

void daikon_mask::smash_daikon_mask(world& w) {
  // The rubble starts a tile down, and a wall that breaks to the right throws it a tile ahead of
  // itself.
  const rubble& pieces = rubble_of(sprite);
  // Ten columns from here cover x to nine tiles on for a left wall, and one to ten tiles on for a
  // right one.
  const point first{breaks_left() ? x : x + tile_size, y + tile_size};
  // One piece per tile, 10 times 12, makes 120 in all.
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const point at{first.x + column * tile_size, first.y + row * tile_size};
      instance& piece =
          breaks_left() ? w.create<daikon_debris2>(at, depth) : w.create<daikon_debris>(at, depth);
      // The upper bound is the last index, 2 for a set of three.
      piece.sprite = pieces.at(w.whimsy.between(0, pieces.size() - 1));
      // Negative is upward, so a piece starts anywhere from 20 units up to 10 units down.
      piece.vspeed = units(w.whimsy.between(-fastest_up, fastest_down));
      // The least value is 5, so no piece drops straight down.
      piece.hspeed = toward(breaks_left(), units(w.whimsy.between(slowest_out, fastest_out)));
    }
  }
  play_rumble(w, sided_rumble::explode, breaks_left() ? side::right : side::left);
  play_sound(w, "snd_daikon_rubble"_sound);
  shake_camera(w, smash_shake);
  // Comes last, because everything above still reads this wall's position, depth, picture and
  // side.
  w.remove(*this);
}

QUORBEL_OBJECT(daikon_mask);

struct daikon_mask_left : object<daikon_mask_left, daikon_mask> {
  static void describe(kind<daikon_mask_left>& k) { k.sprite("spr_daikon_left_mask"_sprite); }
  bool breaks_left() const override { return true; }
};
QUORBEL_OBJECT(daikon_mask_left);

struct daikon_mask_right : object<daikon_mask_right, daikon_mask> {
  static void describe(kind<daikon_mask_right>& k) { k.sprite("spr_daikon_right_mask"_sprite); }
  bool breaks_left() const override { return false; }
};
QUORBEL_OBJECT(daikon_mask_right);

}  // namespace quorbel
