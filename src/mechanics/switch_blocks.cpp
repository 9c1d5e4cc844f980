/*
 * Opens a channel's walls one after another, each through a chain of timers. The poof blanks the
 * wall and puts a block_turn in its place, then come the camera shake and the removal of the turn,
 * and last the wall is either removed or kept in its open look. `go_` keeps a wall from being set
 * going twice, until a reclose clears it. The closing runs on a timer of its own, which ends by
 * bringing back the closed look.
 */
#include "mechanics/switch_blocks.h"

#include "frame/layers.h"
#include "mechanics/switch_channel.h"
#include "stage/feedback.h"

namespace quorbel {
namespace {

constexpr double first_delay = 0.4;  // seconds
constexpr double stagger = 0.2;
constexpr double beat = 6;  // frames between the stages of an opening
constexpr double reclose_frames = 12.6;
constexpr double opening_shake = 0.8;

constexpr sprite_id open_look = "spr_button_block_open"_sprite;

template <class Block>
bool open_in_turn(world& w, int channel) {
  int opened = 0;
  for (Block& block : w.all<Block>()) {
    // Just the blocks of this channel are counted, so the third of them waits 0.4 + 0.2 * 2 = 0.8
    // seconds. One that is going already ignores the call, yet still takes its place in the row
    // and counts as opened.
    if (block.channel == channel) block.open_switch_block(first_delay + stagger * opened++);
  }
  return opened > 0;
}

}  // namespace

// The half turn with which a block goes.
struct block_turn : object<block_turn> {
  static constexpr double shrunk = 0.25;

  static void describe(kind<block_turn>& k) { k.sprite("spr_block_turn"_sprite); }

  void create(world& w) override {
    // Both tweens last 12 frames, the two beats between the poof and the moment turned_timer
    // removes the turn.
    w.tweens.turn_to(*this, 180, 2 * beat, curve::quad_in_out);
    w.tweens.scale_to(*this, {shrunk, shrunk}, 2 * beat, curve::back_in);
  }
};
QUORBEL_OBJECT(block_turn);

void switch_blocks::describe(kind<switch_blocks>& k) {
  k.setting("boss_hole_sensor", &switch_blocks::boss_hole_sensor);
}

void switch_blocks::create(world& /*w*/) {
  // Kept because the poof blanks `sprite`, and a reclosed block needs its own look back.
  closed_look_ = sprite;
  frame = channel_frame(channel);
}

void switch_blocks::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case poof_timer: poof(w); break;
    case shake_timer:
      shake_camera(w, opening_shake);
      timers.set(turned_timer, beat);
      break;
    case turned_timer:
      w.remove(turn_);
      timers.set(open_timer, beat);
      break;
    case open_timer: finish_opening(w); break;
    // This is closed_timer: the closing turn has been shown.
    default: sprite = closed_look_;
  }
}

// The turn is an instance of its own, and would stay behind if the block went in mid-opening.
void switch_blocks::on_removed(world& w) { w.remove(turn_); }

// Judged by the look alone, so a reclose ends it at once, when it changes the sprite, and not when
// closed_timer runs out.
bool switch_blocks::passable() const { return sprite == open_look; }

void switch_blocks::open_switch_block(double go_delay) {
  if (go_) return;
  go_ = true;
  // The two delays add up: an `extra_delay` of 2 and a `go_delay` of 0.6 make 2.6 seconds.
  timers.set(poof_timer, seconds(extra_delay + go_delay));
}

void switch_blocks::reclose_switch_block() {
  if (!go_ || timers.running(closed_timer)) return;
  go_ = false;
  sprite = "spr_locked_block_turn"_sprite;
  timers.set(closed_timer, reclose_frames);
}

// Without a picture it has no mask either: nothing bumps into a block that it cannot see.
void switch_blocks::poof(world& w) {
  play_sound(w, "snd_poof"_sound);
  rumble_from(w, *this, sided_rumble::block);
  // Otherwise the new handle would overwrite that of an earlier turn, and nothing here could
  // remove it.
  w.remove(turn_);
  turn_ = w.create<block_turn>(position() + point{tile_size, tile_size} * 0.5, layers::instances,
                               [&](block_turn& turn) { turn.frame = frame; });
  sprite = {};
  timers.set(shake_timer, beat);
}

void switch_blocks::finish_opening(world& w) {
  if (!stays_open(w)) {
    w.remove(*this);
    return;
  }
  // Even if a reclose came in between, it is open now and must answer to the next one.
  timers.cancel(closed_timer);
  go_ = true;
  sprite = open_look;
}

QUORBEL_OBJECT(switch_blocks);

void button_block::describe(kind<button_block>& k) {
  k.sprite("spr_button_block"_sprite);
  k.setting("button_number", &button_block::channel, 0, highest_channel);
}

bool button_block::stays_open(const world& w) const {
  // In the room "nolevel" a button block stays even without the sensor setting.
  return boss_hole_sensor || w.room().name == "nolevel";
}

QUORBEL_OBJECT(button_block);

void locked_block::describe(kind<locked_block>& k) {
  k.sprite("spr_locked_block"_sprite);
  k.setting("lock_number", &locked_block::channel, 0, highest_channel);
  k.setting("extra_delay", &locked_block::extra_delay, 0, 60);
}

QUORBEL_OBJECT(locked_block);

bool open_button_blocks(world& w, int button_number) {
  return open_in_turn<button_block>(w, button_number);
}

bool open_locked_blocks(world& w, int lock_number) {
  return open_in_turn<locked_block>(w, lock_number);
}

}  // namespace quorbel
