// Which picture he shows.

#include "frame/globals.h"
#include "hero/pibbet.h"
#include "stage/effects.h"

namespace quorbel {
namespace {

// Compared with the frame rounded down, so 9.0 up to just under 10 counts. A falling hero who has
// his air jump leaves the flip only here.
constexpr int flip_upright_frame = 9;
constexpr double struggle_height = 12;  // above the quicksand's surface
constexpr int breath_frames = 72;
constexpr int one_breath_held_in = 5;

}  // namespace

// Keeps the frame.
void pibbet::show(pose next, bool right) {
  shown = next;
  shown_right = right;
  sprite = right ? pictures_of(next).right : pictures_of(next).left;
}

// From the first frame, unless he shows it already.
void pibbet::start(pose next, bool right) {
  // Pictures are compared, not poses, so calling this every frame with the same choice lets the
  // animation run on instead of restarting it.
  const sprite_id before = sprite;
  show(next, right);
  if (sprite != before) play(sprite);
}

void pibbet::choose_pose(const world& w) {
  if (in_bubble) show(pose::struggle, facing_right);
  if (!dead && possum.left.touching) show(pose::wall_slide, false);
  if (!dead && possum.right.touching) show(pose::wall_slide, true);
  // The pose set just above, or by the code for riding and tubes, has to stand, so nothing below
  // may replace it.
  if (riding || ride.exit_burg || in_bubble || in_tube || possum.wall_sliding()) return;

  // Comes before the test for death, so that a picture that plays once is held at its end for a
  // dead hero too.
  if (pictures_of(shown).plays == playback::once) hold_last_frame();
  if (dead) return;

  if (cannon.cannonball) {
    // With the surface at 200 he struggles once y is more than 188.
    show(pose::spin, facing_right);
  } else if (sand.in_quicksand && y > sand.quicksand_y - struggle_height) {
    show(pose::struggle, facing_right);
  } else if (climb.climbing) {
    turn_with_speed();
    show(hspeed == 0 || climb.on_hook ? pose::climb_idle : pose::climb, facing_right);
  } else if (globals(w).dialog_box_open) {
    finish_landing_pose();
  } else if (has_entered && !exit_animation) {
    in_landing_pose() ? finish_landing_pose() : choose_ordinary_pose();
  }
  if (exit_animation) choose_goal_pose();
}

void pibbet::choose_ordinary_pose() {
  turn_with_speed();
  // While jump_amnesty lasts he counts as standing, so the fall does not show until it has run
  // out.
  if (grounded() || jump.jump_amnesty > 0) {
    const bool left = hspeed < 0 || input.left_touch_is_down;
    const bool right = hspeed > 0 || input.right_touch_is_down;
    if (!left && !right) {
      start(pose::idle, facing_right);
    } else if (!possum.skidding) {
      // Both flags can be true, as when he drifts right while left is held. Then !left is false
      // and he faces left.
      start(pose::walk, !left);
    }
  } else if (vspeed < 0) {
    start(can_double_jump ? pose::jump : pose::flip, facing_right);
  } else if (vspeed > 0 && can_double_jump) {
    // Without the air jump nothing is chosen on the way down, so the flip goes on turning. If he
    // gets the jump back in mid-flip, the fall still waits for the upright frame.
    const bool mid_flip = shown == pose::flip && round_down(frame) != flip_upright_frame;
    if (!mid_flip) start(pose::fall, facing_right);
  }
}

void pibbet::choose_goal_pose() {
  if (shown == pose::jump && vspeed > 0) start(pose::fall, shown_right);
  if ((shown == pose::fall || shown == pose::flip) && vspeed == 0) start(pose::idle, shown_right);
}

void pibbet::finish_landing_pose() {
  if (in_landing_pose() && on_last_frame()) start(pose::idle, shown_right);
}

void pibbet::turn_with_speed() {
  if (hspeed != 0) facing_right = hspeed > 0;
}

void pibbet::stand_for_dialog() {
  hspeed = 0;
  input.drop_direction();
  if (shown == pose::walk) start(pose::idle, shown_right);
}

// Under the sea.
void pibbet::breathe(world& w) {
  // Set again before the draw, so the next breath comes even when this one makes no bubble.
  timers.set(breath_timer, breath_frames);
  if (!w.whimsy.one_in(one_breath_held_in) && !in_bubble) {
    w.create<rising_bubble>(position(), depth - 1);
  }
}

}  // namespace quorbel
