/*
 * Runs the clock of a timer block and swaps its solid parts in and out. start_timer_block changes
 * the block over and waits for the first tick; each tick shortens the wait for the next and shows
 * a flash, and the end of the flash after the last tick changes the block back. set_solid is the
 * one place that makes or removes the wall and the deadly core, so the picture and the parts
 * change together.
 */
#include "mechanics/timer_block.h"

#include <algorithm>

#include "frame/globals.h"
#include "frame/sounds.h"
#include "mechanics/switch_channel.h"
#include "stage/puff.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

// Between ticks, in hundredths of a second.
constexpr int first_interval = 70;
constexpr int hard_first_interval = 62;
constexpr int quickening = 5;

constexpr double flash_frames = 3;
constexpr double puff_reach = 32;

// All of the block but what the hurt box of a hero who stands on it or bumps it can reach.
constexpr box core{0, 3, 31, 27};

}  // namespace

void timer_block_solid::describe(kind<timer_block_solid>& k) { k.area(tile_size, tile_size); }
QUORBEL_OBJECT(timer_block_solid);

void timer_block_kill::describe(kind<timer_block_kill>& k) { k.area(core.width(), core.height()); }
QUORBEL_OBJECT(timer_block_kill);

// A timer button makes it solid, or a `reverse` one passable, for some five seconds of ticks that
// come faster and faster.
struct timer_block : object<timer_block>, timed_device {
  static void describe(kind<timer_block>& k) {
    k.sprite("spr_timer_block_off"_sprite).setting("reverse", &timer_block::reverse);
    channel_setting(k);
  }

  void create(world& w) override {
    frame = channel_frame(button_number);
    // A reverse block starts out solid, and a run opens it.
    set_solid(w, reverse);
  }

  sort device_sort() const override { return sort::timer_block; }

  void set_off(world& w) override { start_timer_block(w); }

  void start_timer_block(world& w) {
    // A press during a run neither restarts nor lengthens it. The flash after the last tick still
    // counts as part of the run.
    if (timers.any_running()) return;
    const bool hurried = globals(w).hard_mode && !today_has(w, quirk::steady_hotdogs_and_timers);
    interval_ = hurried ? hard_first_interval : first_interval;
    // Settled once for the whole run: the first block found with this number makes the sound.
    make_sound_ = leads_channel(w);
    change(w, !reverse);
    await_tick();
  }

  void on_timer(world& w, timer_id timer) override {
    if (timer == tick_timer) {
      tick(w);
    } else if (interval_ == 0) {
      // The interval is 0 just after the last tick, so this flash ends the run. After earlier ones
      // the look of the running state returns.
      change(w, reverse);
    } else {
      show(!reverse);
    }
  }

  // The wall and the core are instances of their own and must go with the block.
  void on_removed(world& w) override { set_solid(w, false); }

  bool reverse = false;

 private:
  enum : timer_id { flash_timer, tick_timer };

  // One block ticks aloud for them all.
  bool leads_channel(const world& w) const {
    for (const timer_block& block : w.all<timer_block>()) {
      if (block.button_number == button_number) return &block == this;
    }
    return false;
  }

  void await_tick() { timers.set(tick_timer, seconds(interval_ / 100.0)); }

  void tick(world& w) {
    // Held at 0, because on_timer takes exactly 0 for the end: 2 - 5 would give -3 and the block
    // would not change back.
    interval_ = std::max(0, interval_ - quickening);
    if (interval_ > 0) await_tick();
    sprite = reverse ? "spr_timer_block_rflash"_sprite : "spr_timer_block_flash"_sprite;
    timers.set(flash_timer, flash_frames);
    if (!make_sound_) return;
    play_sound(w, tock_ ? "snd_tock"_sound : "snd_tick"_sound);
    tock_ = !tock_;
  }

  void change(world& w, bool solid) {
    set_solid(w, solid);
    puff_burst(w, centre(), puff_reach, {});
  }

  void set_solid(world& w, bool solid) {
    show(solid);
    // Both go first, whatever the new state, so that a repeated call cannot leave two walls in one
    // place.
    w.remove(solid_);
    w.remove(kill_);
    if (!solid) return;
    solid_ = w.create<timer_block_solid>(position(), depth);
    // An ordinary block makes no deadly core when it turns solid, nor does a reverse one in
    // `possum_mode`.
    if (reverse && !globals(w).possum_mode) {
      kill_ = w.create<timer_block_kill>(position() + point{core.left, core.top}, depth - 1);
    }
  }

  void show(bool solid) {
    sprite = solid ? "spr_timer_block_on"_sprite : "spr_timer_block_off"_sprite;
  }

  handle<timer_block_solid> solid_;
  handle<timer_block_kill> kill_;
  int interval_ = 0;
  bool make_sound_ = false;
  bool tock_ = false;
};
QUORBEL_OBJECT(timer_block);

}  // namespace quorbel
