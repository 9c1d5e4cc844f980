#pragma once

#include "stage/families.h"

namespace quorbel {

// The chamber's door, placed above its opening, and the flame under it.
struct rocket_room_door : object<rocket_room_door> {
  static void describe(kind<rocket_room_door>& k);
};
struct rocket_room_fire : object<rocket_room_fire> {
  static void describe(kind<rocket_room_fire>& k);
};

// Rubble that the engine shakes down from above the view.
struct rocket_room_debris : object<rocket_room_debris> {
  static void describe(kind<rocket_room_debris>& k);
  void create(world& w) override;
  void step(world& w) override;
};

// A rocket chamber that ends a stage in another way: the hero and the child he has reached are
// shut in, it shakes, sheds rubble and lifts off out of the top of the view, and once it is gone
// the stage is recorded and the game goes on to the moon.
class rocket_room : public object<rocket_room, launch_pads> {
 public:
  static void describe(kind<rocket_room>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;

  void launch_rocket_room(world& w) override;

 private:
  void start_engine(world& w);
  void shed_rubble(world& w) const;
  void leave(world& w);

  handle<instance> pibbet_;
  point pibbet_offset_;
  handle<instance> baby_;
  point baby_offset_;
  handle<rocket_room_fire> fire_;
  bool shaking_ = false;
  bool exit_go_ = false;
};

}  // namespace quorbel
