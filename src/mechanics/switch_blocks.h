#pragma once

#include "stage/families.h"

namespace quorbel {

// A wall that twirls away when its channel fires.
struct switch_blocks : object<switch_blocks, walls> {
  static void describe(kind<switch_blocks>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void on_removed(world& w) override;

  // It has opened and stayed: a hole that a boss can fall through.
  bool passable() const override;

  // Opens `go_delay` seconds from now, unless it has been set going already.
  void open_switch_block(double go_delay);

  // Closes one that has been set going. An opening that is under way still runs to its end.
  void reclose_switch_block();

  int channel = 0;                // a room's `button_number` or `lock_number`
  double extra_delay = 0;         // seconds
  bool boss_hole_sensor = false;  // it stays when it has opened, and can close again

 protected:
  virtual bool stays_open(const world& /*w*/) const { return boss_hole_sensor; }

 private:
  // Later stages come first, so that none is counted in the frame that sets it.
  enum : timer_id { closed_timer, open_timer, turned_timer, shake_timer, poof_timer };

  void poof(world& w);
  void finish_opening(world& w);

  handle<instance> turn_;
  sprite_id closed_look_;
  bool go_ = false;
};

struct button_block : object<button_block, switch_blocks> {
  static void describe(kind<button_block>& k);

 protected:
  bool stays_open(const world& w) const override;
};

struct locked_block : object<locked_block, switch_blocks> {
  static void describe(kind<locked_block>& k);
};

// These set a channel's blocks going one after another, oldest first, and say whether it has any.
bool open_button_blocks(world& w, int button_number);
bool open_locked_blocks(world& w, int lock_number);

}  // namespace quorbel
