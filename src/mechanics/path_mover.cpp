/*
 * Runs a path as a chain of timers and tweens. When the step timer runs out, take_step starts one
 * tween and schedule_next_step sets the timer again for the step after it. move_count_ is the step
 * to come, and latest_step_ the one last begun. begin_path has to come first and only once,
 * because it stores the style and changes move_speed and delay in place.
 */
#include "mechanics/path_mover.h"

#include <algorithm>

#include "frame/globals.h"
#include "stage/feedback.h"
#include "stage/puff.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr double rest_between_steps = 0.04;  // seconds
constexpr double rest_after_remote_pass = 0.1;
constexpr double remote_lag = 6;  // frames
constexpr double thud_shake = 1.1;

}  // namespace

void path_mover::begin_path(const world& w, instance& self, const path_style& style) {
  style_ = style;
  move_speed *= hard_factor(w, style.hard_factor);
  delay += style.start_lag;
  // A style that is not eager also needs a speed above 0 and no touch_to_start. A mover with rc
  // set never starts here, whatever its style.
  const bool unprompted = style.eager ? !path_string.empty() : has_route() && !touch_to_start;
  if (unprompted && !rc) self.timers.set(path_timer(path_step_timer), seconds(delay));
}

void path_mover::start_path(instance& self) {
  if (!touch_to_start || !style_.takes_cue) return;
  touch_to_start = false;
  self.timers.set(path_timer(path_step_timer), seconds(delay));
}

void path_mover::set_off_after_delay(instance& self) const {
  self.timers.set(path_timer(path_step_timer), seconds(delay));
}

void path_mover::run_rc_path(instance& self) const {
  if (rc && !moving_) self.timers.set(path_timer(path_step_timer), remote_lag);
}

void path_mover::on_path_timer(world& w, instance& self, timer_id timer) {
  if (timer == path_timer(path_step_timer) && !path_string.empty()) take_step(w, self);
  if (timer == path_timer(path_end_timer)) moving_ = false;
}

double path_mover::step_duration() const {
  return move_speed * (path_string.empty() ? 1 : std::max(1, path_string[latest_step_].count));
}

void path_mover::take_step(world& w, instance& self) {
  moving_ = true;
  latest_step_ = move_count_;
  const path_step& step = path_string[move_count_];
  // Reversing flips each heading but keeps the order of the steps: R4|U2 goes left 4 and then down
  // 2.
  const point heading = reverse ? step.heading * -1 : step.heading;
  if (step.moves()) {
    w.tweens.move_by(path_carrier(w, self), heading * (tile_size * step.count * style_.stride),
                     seconds(move_speed) * step.count, ease ? curve::quad_in_out : curve::linear);
  } else if (step.thud && last_heading_ != point{} && on_screen(w, self)) {
    thud(w, self);
  }
  last_heading_ = heading;
  if (style_.end != path_style::ending::first_step_only) schedule_next_step(w, self, step.count);
}

void path_mover::thud(world& w, const instance& self) const {
  play_sound(w, "snd_big_thud"_sound);
  shake_camera(w, thud_shake);
  if (style_.thud_rumbles) rumble_from(w, self, sided_rumble::big_thud);
  puff_impact(w, self, last_heading_);
}

void path_mover::schedule_next_step(world& w, instance& self, int count) {
  // A count of 0 lasts as long as 1: at 0.5 seconds a tile, P0 holds for 0.5 seconds, and the next
  // step comes 0.04 seconds later.
  const double duration = move_speed * std::max(1, count);
  move_count_ = (move_count_ + 1) % path_string.size();
  const bool pass_over = move_count_ == 0;
  if (pass_over && (no_repeat || style_.end == path_style::ending::stop)) {
    // No timer is set on this branch, so the mover halts after the step now under way. moving_
    // stays true, which also keeps run_rc_path from starting another pass.
    on_last_path_step(w);
  } else if (pass_over && rc) {
    self.timers.set(path_timer(path_end_timer), seconds(duration + rest_after_remote_pass));
    // The next press runs the same steps with opposite headings, so a pass of R4 is followed by
    // one of L4.
    reverse = !reverse;
  } else {
    self.timers.set(path_timer(path_step_timer), seconds(duration + rest_between_steps));
  }
}

}  // namespace quorbel
