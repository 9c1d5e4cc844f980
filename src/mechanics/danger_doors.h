#pragma once

#include "mechanics/switch_channel.h"

namespace quorbel {

// A heavy door with a toothed edge. A timer button jerks it open by four tiles, and after a moment
// it creeps back. The hero stops against either kind from the side.
struct danger_doors : object<danger_doors>, timed_device {
  static void describe(kind<danger_doors>& k);

  void create(world& w) override;
  void step(world& w) override;
  void end_step(world& w) override;
  void draw(const world& w, canvas& c) const override;
  void on_removed(world& w) override;

  sort device_sort() const override { return sort::door; }
  void set_off(world& w) override { open_danger_door(w); }

  // Ignored while it is held open.
  void open_danger_door(world& w);

  double move_speed = 4;  // units, on the way back
  bool ignore_hard_mode = false;

 protected:
  // 1 for a door that closes downward, -1 for one that closes upward.
  virtual int closing_way() const = 0;

 private:
  enum : timer_id { hold_timer };

  void land(world& w);
  point teeth_corner() const;

  handle<instance> hurt_;
  double start_y_ = 0;
  bool in_place_ = true;
};

// Rises, and comes down again. Things that are shot sideways burst on this kind only.
struct danger_door : object<danger_door, danger_doors> {
  static void describe(kind<danger_door>& k);

 protected:
  int closing_way() const override { return 1; }
};

struct upside_danger_door : object<upside_danger_door, danger_doors> {
  static void describe(kind<upside_danger_door>& k);

 protected:
  int closing_way() const override { return -1; }
};

}  // namespace quorbel
