#pragma once

#include "story/cutscene_actors.h"

namespace quorbel {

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

  bool no_gravity = true;
  bool no_collide = false;

 private:
  instance& start_up(world& w);
  void hop();
  void walk_off(world& w, sprite_id walk, double speed);
  void sweat(world& w) const;
  void snooze(world& w);
  bool land_on_tiles(const world& w);
  void tumble(const world& w);

  bool snore_ = false;
};

}  // namespace quorbel
