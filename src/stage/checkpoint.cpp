/*
 * Puts up a flag on a pole and records the hero's first touch in the globals, where room_started
 * finds it when the room begins again. The flag is an object of its own, made in room_started and
 * reached from touch through a handle.
 */
#include "stage/checkpoint.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "stage/feedback.h"

namespace quorbel {
namespace {

constexpr sprite_id flying_flag = "spr_checkpoint_flag_go"_sprite;

// The flag's places on the pole.
constexpr point lowered{20, 60};
constexpr point raised{20, 20};
// Two above the place where the raising ends.
constexpr point found_raised{20, 18};
constexpr int raising_frames = 30;

}  // namespace

void checkpoint_flag::describe(kind<checkpoint_flag>& k) { k.sprite("spr_checkpoint_flag"_sprite); }

void checkpoint::describe(kind<checkpoint>& k) {
  k.sprite("spr_checkpoint"_sprite).sits(anchor::floor).depth(layers::instances2);
  k.contact(&checkpoint::touch);
}

// By now the stage controller has looked for it.
void checkpoint::room_started(world& w) {
  const game_globals& g = globals(w);
  if (g.timer_mode || g.hard_mode) return w.remove(*this);
  const point on_pole = g.checkpoint_passed ? found_raised : lowered;
  auto& cloth = w.create<checkpoint_flag>(position() + on_pole, layers::instances);
  if (g.checkpoint_passed) cloth.play(flying_flag);
  flag = cloth;
}

void checkpoint::touch(world& w, hero_body& hero) {
  game_globals& g = globals(w);
  // The first test makes the touch count once; a hero who is dead or already leaving does not
  // count at all.
  if (g.checkpoint_passed || g.gameover || hero.dead || hero.exiting) return;
  g.checkpoint_passed = true;
  // Copies a star the hero carries, but never clears one that is already recorded.
  if (hero.star_collected) g.star_collected = true;
  play_rumble(w, rumble::item);
  play_sound(w, "snd_woosh"_sound);
  if (checkpoint_flag* cloth = w.get(flag)) {
    cloth->play(flying_flag);
    w.tweens.move_to(*cloth, position() + raised, raising_frames, curve::bounce_out);
  }
}

QUORBEL_OBJECT(checkpoint_flag);
QUORBEL_OBJECT(checkpoint);

}  // namespace quorbel
