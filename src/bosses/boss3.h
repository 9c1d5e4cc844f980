#pragma once

#include "bosses/walking_boss.h"
#include "enemies/bouncing_gib.h"

namespace quorbel {

// Mr Crinkle, Head of Fries: a carton of chips in a tie who runs the canteen. He paces his floor
// and keeps turning round to keep an eye on the hero, and cannot be hurt where he walks: the
// arena's buttons drop the press that hangs over it, and each time it comes down on him he loses
// a handful of fries and walks on a little faster. His last hit bursts the carton open, and in
// the bottom of it is a spring.
//
// He starts pacing before his fight if the hero is behind him at one of his looks round, so he
// turns at walls from the start.
struct boss3 : object<boss3, walking_boss> {
  enum : timer_id { look_timer = walking_boss::first_walker_timer, about_face_timer, end_timer };

  static constexpr double look_frames = 84;  // between his looks round, from his creation on
  static constexpr double behind = 64;       // how far behind his middle the hero's may be unseen
  static constexpr double about_face_frames = 6;
  static constexpr double speed_up = 1.1;  // at each hit
  static constexpr double recover_frames = 60;
  static constexpr double end_frames = 12;  // from the last hit to the burst carton
  static constexpr double recover_shake = 0.4;
  static constexpr int fries_each_hit = 2;
  static constexpr int fries_at_the_end = 10;
  static constexpr int fry_spread = 64;

  static void describe(kind<boss3>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

 protected:
  const boss_values& values() const override;
  const walker_looks& looks() const override;
  void begin_fight(world& w) override;
  void fight(world& /*w*/) override {}
  void turned(world& /*w*/) override {}
  void recover(world& w) override;
  void hurt_landing(world& /*w*/) override {}

 private:
  void look_round(world& w);
  void about_face(bool left);
  void walk_on();
  void touch_hazard(world& w, hazards& hazard);
  void touch_wall(world& w, walls& wall);
  void shed_fries(world& w, int count);

  bool about_facing_ = false;
};

// His burst carton, in front of the spring that was in the bottom of it. 42 frames later the key
// to the way out rises from it.
struct boss3_dead : object<boss3_dead> {
  static constexpr double key_frames = 42;

  static void describe(kind<boss3_dead>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

 private:
  enum : timer_id { key_timer };
};

// The back of the carton, behind the spring.
struct boss3_dead_back : object<boss3_dead_back> {
  static void describe(kind<boss3_dead_back>& k);
};

// One of his chips: it bounces a while and splats.
struct boss3_fry : object<boss3_fry, bouncing_gib> {
  static void describe(kind<boss3_fry>& k);
  void create(world& w) override;

 protected:
  gib_style style() const override { return {.spins = false}; }
};

}  // namespace quorbel
