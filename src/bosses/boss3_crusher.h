#pragma once

#include "bosses/boss_button.h"

namespace quorbel {

struct boss;

// A press that hangs over boss 3's arena on a pole. Its buttons drop it: it falls seven tiles onto
// the floor and waits there, or stops on the boss's head and goes straight back up. What hurts is
// the box under it, which moves with it.
struct boss3_crusher : object<boss3_crusher, arena_devices> {
  static constexpr int driving_buttons = 3;
  static constexpr double drop = 224;     // from where it hangs to where it lands
  static constexpr double on_head = 128;  // above the boss's top, when it stops there

  static void describe(kind<boss3_crusher>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;

  int driven_by() const override { return driving_buttons; }
  void set_off(world& w, const boss_button& group) override;

  // Ignored while it is out.
  void drop_crusher(world& w);

  bool go = false;
  bool fall = false;

 private:
  enum : timer_id { return_timer, rest_timer };

  void touch_boss(world& w, boss& target);
  void go_back(world& w);

  point origin_;
  handle<instance> pole_;
  handle<instance> hurt_box_;
};

// Its picture above it, and the box that does the harm.
struct boss3_pole : object<boss3_pole> {
  static void describe(kind<boss3_pole>& k);
};

struct boss3_crusher_hurt : object<boss3_crusher_hurt, hazards> {
  static void describe(kind<boss3_crusher_hurt>& k);
};

}  // namespace quorbel
