#pragma once

#include "engine/object.h"
#include "frame/units.h"
#include "story/ending.h"

namespace quorbel {

// Three puffs rise from the water line where somebody bobs up: over the middle and off each side.
void splash_at(world& w, const instance& swimmer, double water_line);

// Comes down to hover over the water, its engine louder the nearer it is to the view's middle,
// and ends the ending with the closing word.
class helicopter : public object<helicopter> {
 public:
  enum : timer_id { gain_timer, hover_timer, hover_start_timer, end_timer, first_word_timer };

  static void describe(kind<helicopter>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

  bool hover_movement = false;
  bool up = false;
  double hover_distance = 32;

 private:
  static constexpr sound_id engine_sound = "snd_helicopter"_sound;
  static constexpr double gain_period = 6;
  static constexpr double first_hover = 6;
  static constexpr double hover_period = 48;
  static constexpr double hover_frames = 42;

  void set_engine_gain(world& w) const;
  void hover(world& w);
};

// The hero treading water, until he bobs up and, when the helicopter comes, looks up at it.
class ending_exit_pibbet : public object<ending_exit_pibbet> {
 public:
  static void describe(kind<ending_exit_pibbet>& k);

  void on_timer(world& w, timer_id timer) override;

  void look_up_in(double frames) { timers.set(look_up_timer, frames); }

 private:
  enum : timer_id { look_up_timer, sign_timer };

  handle<instance> sign_;
};

// A child treading water beside him, until the camera reaches them and it bobs up in its turn.
class ending_exit_baby : public object<ending_exit_baby> {
 public:
  static void describe(kind<ending_exit_baby>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;

  void pop_out_after_delay();

  int type = 1;
  bool left = true;
  double delay = 0;  // seconds
};

// The big burger of the finale. It spins in the deep until the pile lets it go; then it falls,
// lands with a thud, gets up and walks off, past a sign that it sets spinning.
class ending_grumblebun : public object<ending_grumblebun> {
 public:
  static void describe(kind<ending_grumblebun>& k);

  void create(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;

  // Lets it fall from above the middle of the view.
  void release(world& w);

  double ground_y = 9815;
  double step_x = 989;  // beyond it the ground is a step lower
  double step_down = 10;
  bool end_bit = false;
  bool hit_ground = false;
  bool on_ground = false;
  bool screeched = false;
  double turning_speed = 0;

 private:
  enum : timer_id { end_timer, first_word_timer };

  static constexpr double gravity = acceleration(2);
  static constexpr double fastest_fall = units(40);
  static constexpr double walk_speed = units(30);

  void land(world& w, double ground);
  void walk_on(world& w);

  bool stepped_down_ = false;
  bool thudded_ = false;
  bool signs_spun_ = false;
};

}  // namespace quorbel
