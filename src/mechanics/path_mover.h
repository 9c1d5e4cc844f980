#pragma once

#include <cstdint>

#include "engine/kind.h"
#include "mechanics/path.h"
#include "mechanics/speed_tracker.h"

namespace quorbel {

// How one type's travelling differs from another's.
struct path_style {
  enum class ending : std::uint8_t { loop, stop, first_step_only };

  double hard_factor = 0.75;  // on `move_speed`
  double start_lag = 0.1;     // seconds, added to `delay`
  ending end = ending::loop;
  bool thud_rumbles = false;
  bool eager = false;     // any route starts, whatever `touch_to_start` and `move_speed` say
  bool takes_cue = true;  // otherwise `touch_to_start` holds it for good
  double stride = 1;      // on the length of each move, but not on its time
};

// Moves an object along its `path_string`, a tween for each step. Types take it on through
// travelling<>, below.
class path_mover {
 public:
  enum : timer_id { path_step_timer, path_end_timer, first_free_timer };

  template <class T>
  static void path_settings(kind<T>& k, int digits = 2) {
    k.parsed_setting("path_string", &path_mover::path_string,
                     [digits](const literal& value) { return path::parse(value.text, digits); });
    k.setting("move_speed", &path_mover::move_speed, 0, 10);
    k.setting("delay", &path_mover::delay, 0, 60);
    k.setting("ease", &path_mover::ease);
    k.setting("touch_to_start", &path_mover::touch_to_start);
    k.setting("set_path", &path_mover::set_path);
  }

  // For the types that a remote button can run.
  template <class T>
  static void remote_settings(kind<T>& k) {
    k.setting("rc", &path_mover::rc);
    k.setting("button_number", &path_mover::button_number, 0, 99);
    k.setting("no_repeat", &path_mover::no_repeat);
    k.setting("reverse", &path_mover::reverse);
  }

  // At creation: applies hard mode, and sets off unless it has to wait for a cue.
  void begin_path(const world& w, instance& self, const path_style& style = {});

  // The cue of a mover with `touch_to_start`. Only the first counts.
  void start_path(instance& self);

  // A remote button's press: one pass, unless one is under way.
  void run_rc_path(instance& self) const;

  void on_path_timer(world& w, instance& self, timer_id timer);

  // For a mover that sets off by its own rule rather than at creation: its first step comes
  // `delay` seconds from now.
  void set_off_after_delay(instance& self) const;

  // For a type whose own timers come first: the mover's then count from `first`.
  void number_path_timers_from(timer_id first) { first_timer_ = first; }
  timer_id path_timer(timer_id own) const { return first_timer_ + own; }

  bool has_route() const { return !path_string.empty() && move_speed > 0; }

  // It has begun, and has not finished a remote pass.
  bool moving() const { return moving_; }

  // Seconds that the latest step takes, or the first if none has begun. A pause of 0 counts as 1.
  double step_duration() const;

  path path_string;
  double move_speed = 0;  // seconds a tile
  double delay = 0;       // seconds
  bool ease = false;
  bool touch_to_start = false;
  bool set_path = true;
  bool rc = false;
  int button_number = 0;
  bool no_repeat = false;
  bool reverse = false;

  speed_tracker tracker;

 protected:
  ~path_mover() = default;

  // The last step of a route that does not repeat has begun.
  virtual void on_last_path_step(world& /*w*/) {}

  // What the steps move: the mover itself, unless it rides on something else that carries it.
  virtual instance& path_carrier(world& /*w*/, instance& self) { return self; }

 private:
  void take_step(world& w, instance& self);
  void thud(world& w, const instance& self) const;
  void schedule_next_step(world& w, instance& self, int count);

  path_style style_;
  point last_heading_;
  int move_count_ = 0;
  int latest_step_ = 0;
  timer_id first_timer_ = 0;
  bool moving_ = false;
};

// An object that follows a path. A type that overrides one of these handlers calls it too, and
// numbers its own timers from first_free_timer.
template <class T, class Parent = instance>
struct travelling : object<T, Parent>, path_mover {
  virtual path_style travel_style(const world& /*w*/) const { return {}; }

  void create(world& w) override { begin_path(w, *this, travel_style(w)); }
  void on_timer(world& w, timer_id timer) override { on_path_timer(w, *this, timer); }
};

}  // namespace quorbel
