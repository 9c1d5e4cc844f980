#pragma once

#include <vector>

#include "story/cutscene_actors.h"

namespace quorbel {

class cutscene_baby;

// The hero as an actor: a script sets his speeds and his sprite. His position is his centre.
class cutscene_pibbet : public object<cutscene_pibbet, cutscene_actors> {
 public:
  cutscene_pibbet() { mushroom_speed = units(75); }

  static void describe(kind<cutscene_pibbet>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  void doze_off();
  void wake_and_run_off(world& w);
  void startle_and_back_off(world& w);

  // In the ending: so many frames from now he drops, the children rain down round him in rows,
  // they swap for the children in the water, and the burger is let go.
  void arm_baby_pile(double frames);

  bool no_gravity = true;
  bool no_collide = false;

  std::vector<handle<cutscene_baby>> baby_list;
  int pile_cap = 12;
  int pile_count = 0;
  bool pile_left = false;
  int baby_pile_number = 0;
  int bp_count = 0;

 private:
  enum : timer_id {
    run_timer,
    hop_timer,
    back_off_timer,
    sweat_timer,
    snooze_timer,
    pile_drop_timer,
    start_baby_pile_timer,
    pile_step_timer,
  };

  instance& start_up(world& w);
  void hop();
  void walk_off(world& w, sprite_id walk, double speed);
  void sweat(world& w) const;
  void snooze(world& w);
  bool land_on_tiles(const world& w);
  void tumble(const world& w);

  // cutscene_baby_pile.cpp
  void start_baby_pile(world& w);
  void pile_cue(world& w, int cue);
  void drop_next_child(world& w);

  int pile_cue_ = 0;  // the next step of the pile's timeline

  bool snore_ = false;
};

}  // namespace quorbel
