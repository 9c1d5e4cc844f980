/*
 * Runs the jelly boss's fight as a loop of keys and falls on top of the shared walking boss.
 * Starting the fight drops a key bearing her trapdoor's number, and each landing that leaves her
 * alive drops another, so the fight can go on. A landing that finds her dead swaps her for her
 * wobbling remains instead. Apart from that loop, a timer that renews itself lets out hearts while
 * she walks.
 */
#include "bosses/boss8.h"

#include "frame/layers.h"
#include "mechanics/balloon.h"
#include "mechanics/lock_key.h"
#include "mechanics/switch_blocks.h"

namespace quorbel {
namespace {

constexpr boss_values own_values{
    .number = 8,
    .health = 3,
    .hard_health = 5,
    .walk_speed = 12,
    .hard_walk_factor = 1.2,
    .talk =
        "Excuse me. Has a little radish come this way? Sticky hands, carrying a "
        "valentine?|A VALENTINE?! Oh, it's happening! It's finally happening! Yes! A "
        "thousand times yes!|It isn't for you. My child made it for me. It's a nature "
        "poem.|Then I'll come home with you and we'll all read it together. I'm wonderful "
        "with children. They adore me. With a spoon.|That's the trouble. Look, I haven't "
        "slept since November, and I'm not marrying a pudding.|I am a JELLY, thank you. "
        "And my heart is set on you. Go on, give it a wobble. Set.|I'm flattered. Truly. "
        "But my heart is full up. I have a great many children.|Fine. I'll wait. I've "
        "been left in the fridge overnight before, and I always turn out lovely.",
    .talks_to_possum = false,
    .waits_for_landing = true,
};

constexpr walker_looks own_looks{
    .walking = {"spr_boss8_left"_sprite, "spr_boss8_right"_sprite},
    .turning = "spr_boss8_turn"_sprite,
    .falling = {"spr_boss8_left_fall"_sprite, "spr_boss8_right_fall"_sprite},
    .falling_deeper = {"spr_boss8_left_fall_2"_sprite, "spr_boss8_right_fall_2"_sprite},
};

constexpr two_ways dead_looks{"spr_boss8_dead_left"_sprite, "spr_boss8_dead_right"_sprite};

constexpr double squash_drop = 12;  // the wobbling jelly settles this far
constexpr double squash_frames = 18;

// Hearts leave her from a little above her middle, and rise at their own pace.
constexpr point heart_offset{-19, -32};
constexpr int slowest_heart = 10;  // units
constexpr int fastest_heart = 20;

}  // namespace

void boss8::describe(kind<boss8>& k) {
  k.sprite(own_looks.walking.left);
  k.contact(&boss8::touch_hazard);
}

void boss8::create(world& w) {
  walking_boss::create(w);
  timers.set(heart_timer, heart_frames);
}

void boss8::on_timer(world& w, timer_id timer) {
  // Every timer but her own belongs to the walking boss and has to be passed on, or its steps
  // would stall.
  if (timer != heart_timer) return walking_boss::on_timer(w, timer);
  release_heart(w);
  timers.set(heart_timer, heart_frames);
}

const boss_values& boss8::values() const { return own_values; }
const walker_looks& boss8::looks() const { return own_looks; }

// Her trapdoor is locked, not switched, and stays where it is when it opens.
bool boss8::is_hole(const switch_blocks& block) const {
  // The sensor mark picks out the hole among locked blocks, while the lid is known by its channel,
  // below.
  return is<locked_block>(block) && block.boss_hole_sensor;
}

bool boss8::closes_under_it(const switch_blocks& block) const {
  return is<locked_block>(block) && block.channel == lid_lock;
}

void boss8::begin_fight(world& w) {
  face_left = true;
  sprite = own_looks.walking.left;
  drop_key(w, first_key_at);
}

void boss8::touch_hazard(world& w, hazards& hazard) { thrown_from_pit(w, hazard); }

void boss8::hurt_landing(world& w) {
  // Returning here matters: she has been removed by then, and no further key should drop.
  if (dead) return leave_remains(w);
  // Only the x varies: 496 give or take 220 keeps the key between 276 and 716, on the first key's
  // line.
  drop_key(w, first_key_at + point{double(w.luck.between(-key_scatter, key_scatter)), 0});
}

// Only while she walks, and not while she turns, falls or reels.
void boss8::release_heart(world& w) {
  // The sprite tells whether she is walking, so a new walking look has to be added here too. A
  // beat that finds her busy is lost, and the next comes 30 frames later.
  if (hurt || (sprite != own_looks.walking.left && sprite != own_looks.walking.right)) return;
  const bool small = w.luck.one_in(small_heart_chances);
  const point at = position() + point{width() / 2, height() / 2} + heart_offset;
  // Up is negative, so a draw of 20 gives the fastest rise.
  const double rise = -units(w.luck.between(slowest_heart, fastest_heart));
  if (small) {
    w.create<boss8_small_heart>(at, depth - 1).vspeed = rise;
  } else {
    w.create<boss8_heart>(at, depth - 1).vspeed = rise;
  }
}

void boss8::drop_key(world& w, point at) const {
  // This number has to match the channel that closes_under_it looks for, or her key would not
  // belong to her lid.
  w.create<lock_key>(at, depth).key_number = lid_lock;
}

void boss8::leave_remains(world& w) {
  // The remains start 12 above her position and are moved down by the same 12, so they come to
  // rest exactly where she landed. The look is taken from her facing, so this has to be done
  // before she is removed.
  auto& wobbling =
      w.create<boss8_dead>(position() - point{0, squash_drop}, layers::instances,
                           [&](boss8_dead& body) { body.sprite = dead_looks(face_left); });
  w.tweens.move_by(wobbling, {0, squash_drop}, squash_frames, curve::quad_in_out);
  w.remove(*this);
}

QUORBEL_OBJECT(boss8);

}  // namespace quorbel
