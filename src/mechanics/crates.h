#pragma once

#include "mechanics/crate_body.h"
#include "mechanics/crate_surroundings.h"
#include "mechanics/spring.h"

namespace quorbel {

// The boxes that the hero pushes about and stands on. They press buttons, sink in quicksand, and
// may float on rising water or carry a spring.
struct crates : object<crates, crate_body> {
  static void describe(kind<crates>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void end_step(world& w) override;

  bool bears_hero() const override { return floater || no_push || (on_ground && !non_stick); }

  bool has_spring = false;
  bool floater = false;
  bool no_push = false;
  bool non_stick = false;
  bool ignore_quicksand = false;
  bool boss14_barrel = false;
  bool not_in_vantle_mode = false;  // it is left out in possum mode

 protected:
  // A fake crate pays no heed to quicksand, crate stops, `no_push` or the day.
  virtual bool fake() const { return false; }

  virtual void mount_springs(world& w);

  // For the crates that are heavy enough to need a big spring.
  void bounce_off(world& w, big_spring& launcher);

  carried_spring spring_;

 private:
  enum : timer_id { dirt_timer };

  void touch_quicksand(world& w, quicksands& sand);
  void touch_stop(world& w, crate_stop& stop);
  void sink(world& w);
  void throw_up_dirt(world& w) const;
  void float_on_water(const world& w);

  double quicksand_y_ = 0;
  bool sinking_ = false;
};

struct crate : object<crate, crates> {
  static void describe(kind<crate>& k);
};

// Other crates land on it, but do not ride it.
struct big_crate : object<big_crate, crates> {
  static void describe(kind<big_crate>& k);

 private:
  void touch_liquid(world& w, still_liquids& liquid);
  void turn_fake(world& w, big_spring& launcher);

  bool splashed_ = false;
};

struct huge_crate : object<huge_crate, crates> {
  static void describe(kind<huge_crate>& k);

 protected:
  void mount_springs(world& w) override;
};

}  // namespace quorbel
