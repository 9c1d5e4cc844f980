// Pushing crates.

#include <algorithm>

#include "engine/world.h"
#include "hero/pibbet.h"
#include "mechanics/crates.h"
#include "stage/feedback.h"
#include "stage/puff.h"

namespace quorbel {
namespace {

constexpr int least_overlap = 4;  // any less, and he stands on it or brushes its corner
constexpr double hand_inset = 6;  // from the side of his picture
// Counted down in the very frame that sets it, so a touch leaves 5. Five frames without touch use
// those up, and the sixth ends the push.
constexpr int release_frames = 6;

constexpr double sweat_inset = 4;
constexpr double sweat_reach = 16;
constexpr puff_style sweat_drop{.sprite = "spr_puff_sweat"_sprite, .shape = curve::quad_in_out};

bool blocked_toward(const crates& crate, double speed) {
  return (speed < 0 && crate.blocked_left) || (speed > 0 && crate.blocked_right);
}

}  // namespace

// A push lasts five frames longer than the touch.
void pibbet::push_crates(world& w) {
  const bool met = meet_crate_side(w);
  if (met && !push.pushing_crate) {
    push.pushing_crate = true;
    // Only on first contact: in possum mode he may arrive at up to three times his run speed.
    hspeed = std::clamp(hspeed, -run_speed(), run_speed());
  } else if (!met && push.pushing_crate && push.crate_release_delay == 0) {
    push.pushing_crate = false;
    stop_rumble(w);
  }
  if (push.crate_release_delay > 0) --push.crate_release_delay;

  // When nothing overlaps, meet_crate_side clears current_crate while pushing_crate lingers, so
  // there may be no crate to move.
  crates* crate = push.pushing_crate ? w.get(push.current_crate) : nullptr;
  if (crate != nullptr) crate->push(w, blocked_toward(*crate, hspeed) ? 0 : hspeed);
}

// Puts him against the side of the crate that he runs into.
bool pibbet::meet_crate_side(world& w) {
  // Looks ahead by this frame's hspeed, so he is stopped before he enters the crate.
  const crates* crate = w.first_overlap<crates>(*this, hspeed, 0);
  if (crate == nullptr) {
    push.current_crate = {};
    return false;
  }
  const box body = bounds();
  const box edges = crate->bounds();
  // With the crate's top at 100, feet at 104 or higher up do not count as meeting its side, but
  // feet at 105 do.
  if (body.bottom <= edges.top + least_overlap || body.top >= edges.bottom - least_overlap) {
    return false;
  }
  push.current_crate = crate;
  push.crate_release_delay = release_frames;

  // His picture may overlap the crate by hand_inset. At a width of 32 the arm is 10, so a crate
  // whose left edge is at 100 holds him at x 90.
  const double arm = width() / 2 - hand_inset;
  const double divide = crate->x + width() / 2;
  if (x > edges.left - arm && x < divide) x = edges.left - arm;
  if (x < edges.right + arm && x > divide) x = edges.right + arm;
  if (blocked_toward(*crate, hspeed)) hspeed = 0;
  return true;
}

void pibbet::sweat(world& w) {
  // Set again before the test, so the timer keeps going between pushes and sweat can start with
  // the next one.
  timers.set(sweat_timer, push_state::sweat_frames);
  if (!push.pushing_crate || hspeed == 0) return;
  send_puff(w, {x - sweat_inset, bounds().top - sweat_inset},
            {-sign(hspeed) * sweat_reach, -sweat_reach}, sweat_drop);
}

void pibbet::tread(world& w) {
  timers.set(footstep_timer, push_state::footstep_frames);
  if (!push.pushing_crate) return;
  // Steps need a held direction, while the rumble below follows his actual movement.
  if (on_ground && input.direction() != 0) {
    push.step_1 = !push.step_1;
    play_sound(w, push.step_1 ? "snd_step_1"_sound : "snd_step_2"_sound);
  }
  if (hspeed != 0) play_rumble(w, sided_rumble::crate, hspeed < 0 ? side::left : side::right);
}

}  // namespace quorbel
