#pragma once

#include "bosses/walking_boss.h"

namespace quorbel {

// The Great Grumblebun, a burger who guards his campfire. He cannot be hurt where he walks: the
// arena's buttons open a trapdoor, he drops onto what waits below and is thrown back up onto the
// lid as it shuts. His last hit squashes him flat, a spring for the rest of the stage.
struct boss1 : object<boss1, walking_boss> {
  static void describe(kind<boss1>& k);

 protected:
  const boss_values& values() const override;
  const walker_looks& looks() const override;
  void begin_fight(world& w) override;
  void hurt_landing(world& w) override;

 private:
  void touch_hazard(world& w, hazards& hazard);
  void leave_remains(world& w);
};

// The flattened burger: it throws up whoever lands on it.
struct boss1_dead : object<boss1_dead> {
  static void describe(kind<boss1_dead>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

 private:
  enum : timer_id { settle_timer, spring_timer };

  void touch_hero(world& w, hero_body& hero);
  bool left_ = true;  // as he faced when he fell
  bool springing_ = false;
};

// What flies off him at the end: it falls through everything, blinks, and is gone below the view.
struct boss1_remnant : object<boss1_remnant> {
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

 private:
  enum : timer_id { blink_timer };
};

struct boss1_glasses : object<boss1_glasses, boss1_remnant> {
  static void describe(kind<boss1_glasses>& k);
};

struct boss1_hat : object<boss1_hat, boss1_remnant> {
  static void describe(kind<boss1_hat>& k);
};

struct boss1_shoe : object<boss1_shoe, boss1_remnant> {
  static void describe(kind<boss1_shoe>& k);
};

}  // namespace quorbel
