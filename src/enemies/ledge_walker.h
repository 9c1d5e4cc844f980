#pragma once

#include "enemies/conduct.h"
#include "mechanics/spring.h"

namespace quorbel {

// Whether a walker facing that way has come to the end of its floor, or to solid ground.
bool at_end_of_ledge(const world& w, const instance& walker, bool facing_left);

// The spring that an enemy wears as a hat.
class head_spring {
 public:
  void mount(world& w, const instance& wearer);
  void follow(world& w, const instance& wearer) const;

 private:
  carried_spring spring_;
};

// Paces a ledge at the height where it was placed. It knows only the ground: blocks, crates and
// platforms neither bear it nor stop it.
struct ledge_walker : object<ledge_walker, hazards> {
  static void describe(kind<ledge_walker>& k);

  void create(world& w) override;
  void step(world& w) override;
  void end_step(world& w) override;

  bool face_left = false;
  bool has_spring = false;
  double walk_speed = 8;  // units

 protected:
  virtual two_ways walking() const = 0;

  // It has just turned round.
  virtual void show_turn() { sprite = walking()(face_left); }

 private:
  head_spring spring_;
};

// A walker that stops on a steady beat, winds up and lets something fly.
struct shooting_walker : object<shooting_walker, ledge_walker> {
  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

 protected:
  virtual two_ways charging() const = 0;
  virtual two_ways shooting() const = 0;
  virtual bool misses_beat() const { return false; }
  virtual void fire(world& w) = 0;

  double frequency = 4;  // seconds from one charge to the next

 private:
  enum : timer_id { beat_timer, charge_timer, fire_timer };

  void charge();

  bool shoot_ = false;
};

}  // namespace quorbel
