#pragma once

#include <cstdint>
#include <string>

#include "engine/object.h"
#include "frame/theme.h"

namespace quorbel {

inline constexpr std::size_t stars_for_possum_mode = 43;

// A base for what keeps running over the frozen picture of a paused stage. Persistent objects do
// so without it.
struct runs_while_paused {};

// The theme's background sound, to be looped.
sound_id stage_ambience(theme type, bool alt_pal);

// The stage controller: it starts an attempt, times it and pauses it. It is the room's first
// object, so that the others find the theme in the globals.
class stage_logic : public object<stage_logic> {
 public:
  static void describe(kind<stage_logic>& k);

  void create(world& w) override;
  void room_started(world& w) override;
  void on_timer(world& w, timer_id timer) override;
  void step(world& w) override;
  void draw_step(world& w) override;
  void draw(const world& w, canvas& c) const override;

  // For the hero.
  void start_stage_timer() { timer_on_ = true; }
  void stop_stage_timer() { timer_on_ = false; }
  void record_stage_star(world& w) const;
  void end_tutorial_stage_in(double frames) { timers.set(end_tutorial_stage, frames); }

  // For the pause menu: the stage runs on, and the menu is removed. The menu takes its own parts
  // with it.
  void resume_in(double frames) { timers.set(resume_from_pause, frames); }

  // For whoever is about to change the room: a pause ends without waking the stage, and no other
  // begins.
  void leave_in(double frames);

  int timed_frames() const { return timed_frames_; }
  double total_in_hundreths() const;
  std::string time_string() const;

  theme pq_stage_type = theme::forest;
  bool alt_pal = false;

 private:
  enum : timer_id { resume_from_pause, clear_pause_flag, go_to_landing, end_tutorial_stage };

  void hear_pause_request(world& w) const;
  void freeze(world& w);
  void thaw(world& w);

  bool timer_on_ = false;
  int timed_frames_ = 0;

  bool leaving_ = false;
  snapshot frozen_picture_;
  handle<instance> pause_menu_;
};

}  // namespace quorbel
