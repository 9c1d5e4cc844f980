/*
 * Platforms that travel a path and carry the hero along. The shared type starts a waiting path on
 * a touch or a landing, and hands its position to the tracker each frame, which is where
 * carry_speed gets its value. The big platforms ignore the landing and ask hero_stands_on in their
 * own step instead.
 */
#include "mechanics/moving_platform.h"

#include "engine/world.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

constexpr int depth_at_rest = -2;
constexpr double least_standing_height = 10;

}  // namespace

void moving_platform::describe(kind<moving_platform>& k) {
  path_settings(k);
  k.contact(&moving_platform::touch);
}

void moving_platform::create(world& w) {
  travelling::create(w);
  // A route needs both steps and a move_speed above 0, so a platform with steps but zero speed
  // takes this depth too.
  if (!has_route()) depth = depth_at_rest;
}

void moving_platform::step(world& /*w*/) { tracker.follow(position()); }

void moving_platform::touch(world& /*w*/, hero_body& /*hero*/) { start_path(*this); }

void moving_platform::hero_landed(world& /*w*/) { start_path(*this); }

QUORBEL_OBJECT(moving_platform);

// Since y grows downward, the second test keeps out a hero who overlaps from the side or below:
// for a thing at y 200, a hero at 190 passes and one at 191 does not. Without a hero the answer is
// false.
bool hero_stands_on(const world& w, const instance& thing, double reach) {
  const auto* hero = w.first<hero_body>();
  return hero != nullptr && thing.overlaps(*hero, 0, -reach) &&
         hero->y <= thing.y - least_standing_height;
}

struct lr_platform : object<lr_platform, moving_platform> {
  static void describe(kind<lr_platform>& k) {
    k.sprite("spr_lr_platform"_sprite);
    remote_settings(k);
  }
};
QUORBEL_OBJECT(lr_platform);

// It does not feel a landing, only that he stands on it.
struct big_lr_platform : object<big_lr_platform, moving_platform> {
  static void describe(kind<big_lr_platform>& k) {
    k.sprite("spr_big_lr_platform"_sprite);
    remote_settings(k);
  }

  void step(world& w) override {
    // start_path clears touch_to_start, so after the first cue this no longer looks for the hero.
    if (touch_to_start && hero_stands_on(w, *this)) start_path(*this);
    moving_platform::step(w);
  }

  void hero_landed(world& /*w*/) override {}
};
QUORBEL_OBJECT(big_lr_platform);

// The same two, for a room that would rather say which way they go.
struct ud_platform : object<ud_platform, lr_platform> {};
QUORBEL_OBJECT(ud_platform);

struct big_ud_platform : object<big_ud_platform, big_lr_platform> {};
QUORBEL_OBJECT(big_ud_platform);

struct raft : object<raft, moving_platform> {
  static void describe(kind<raft>& k) { k.sprite("spr_raft"_sprite); }
};
QUORBEL_OBJECT(raft);

}  // namespace quorbel
