// The dance with the child: three hops, a crouch, and both fly home.

#include <algorithm>

#include "engine/object_type.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "hero/hero_rules.h"
#include "hero/pibbet.h"
#include "hero/trail_star.h"
#include "stage/baby.h"
#include "stage/feedback.h"
#include "stage/stage_logic.h"

namespace quorbel {
namespace {

// The frames of the dance on which something happens.
enum beat : int {
  first_hop = 30,
  second_hop = 60,
  third_hop = 90,
  crouching = 120,
  flying = 150,
  all_over = 264,
};

constexpr double hop_drift = units(5);
constexpr double extra_pull = units(2);
constexpr int dance_depth = -3;
constexpr double flying_speed = 14;
constexpr int tutorial_end_frames = 120;

constexpr double trail_frames = 2.4;
constexpr double trail_speed = 7;
constexpr double trail_directions[] = {225, 315, 270};
constexpr point trail_offset{-16, -16};

// Above its resting height it falls at `falling_speed` and a little more. It stops dead on reaching
// it, so that nobody hovers, dips into the floor or slides on.
void come_to_rest(instance& dancer, double resting_y, double falling_speed) {
  if (dancer.y < resting_y) {
    dancer.vspeed = std::min(falling_speed + extra_pull, pibbet::gravity_speed);
  }
  // Looks one move ahead: at 190 with a speed of 12 and a resting height of 200 he would reach
  // 202, so he stops at 200 now.
  if (dancer.vspeed >= 0 && at_least(dancer.y + dancer.vspeed, resting_y)) {
    dancer.halt();
    dancer.y = resting_y;
  }
}

void close_stage(world& w) {
  if (in_tutorial(w)) {
    for (stage_logic& stage : w.all<stage_logic>())
      stage.end_tutorial_stage_in(tutorial_end_frames);
  } else {
    w.create("pq_stage_complete", globals(w).screen().corner(), layers::effects);
  }
}

// Null at the goals that are not a child.
baby* partner_of(world& w, const pibbet& hero) { return as<baby>(w.get(hero.goal.goal_instance)); }

}  // namespace

void pibbet::begin_dance(const world& w) {
  // Raised before the partner is looked up, so he goes through the dance even at a goal whose
  // instance is gone. Then no resting heights are recorded.
  dance.baby_dance_go = true;
  const instance* partner = w.get(goal.goal_instance);
  if (partner == nullptr) return;
  dance.exit_origin_y = y;
  dance.baby_exit_origin_y = partner->y;
  dance.baby_dance_right = partner->x > x;
}

// The child has no gravity of its own: it follows his arc.
void pibbet::pull_to_resting_height(world& w) {
  // A height of 0 stands for none recorded. In the final flight the pull has to stop, or it would
  // bring both back down.
  if (dance.exit_origin_y == 0 || !exit_animation || dance.fly_off_screen) return;
  // He goes first, because the child takes the speed that this leaves him with.
  come_to_rest(*this, dance.exit_origin_y, vspeed);
  if (baby* child = partner_of(w, *this)) {
    // Once he has landed his speed is 0, and a child still in the air would hang there. It then
    // falls at `gravity_speed` instead. The exact comparison works because `come_to_rest` assigns
    // the resting height itself.
    const bool landed = y == dance.exit_origin_y && vspeed == 0;
    come_to_rest(*child, dance.baby_exit_origin_y, landed ? gravity_speed : vspeed);
  }
}

void pibbet::dance_with_child(world& w) {
  if (!dance.baby_dance_go) return;
  // Counts before comparing, so the first hop comes on the 30th call. The count runs on past the
  // last beat, and no case matches again.
  switch (++dance.frames) {
    case first_hop:
    case third_hop: return hop(w, pose::jump, 1);
    case second_hop:
      depth = dance_depth;
      if (baby* child = partner_of(w, *this)) {
        child->depth = dance_depth - (child->height() < height() ? 1 : 0);  // or he would hide it
      }
      return hop(w, pose::flip, -1);
    case crouching: return crouch(w);
    case flying: return fly_off(w);
    case all_over: globals(w).checkpoint_passed = false; break;
    default: break;
  }
}

// `toward_child` is 1 or -1. With the child on the right he drifts right, then left, then right,
// while the child mirrors him, so they meet, part and meet again.
void pibbet::hop(world& w, pose hop_pose, int toward_child) {
  start(hop_pose, dance.baby_dance_right);
  vspeed = 0;
  take_off();
  footing.on_platform = false;
  hspeed = (dance.baby_dance_right ? hop_drift : -hop_drift) * toward_child;
  play_sound(w, "snd_jump"_sound);
  play_rumble(w, rumble::small_thud);
  if (baby* child = partner_of(w, *this)) {
    child->hspeed = -hspeed;
    // Copied after `take_off`, so the child leaves the ground with the speed that he ends up with.
    child->vspeed = vspeed;
    // A child on his right has to face left to look at him.
    child->left = dance.baby_dance_right;
    child->show(baby::pose::jump);
  }
}

void pibbet::crouch(world& w) {
  hspeed = 0;
  start(pose::ground, dance.baby_dance_right);
  play_rumble(w, rumble::small_thud);
  if (baby* child = partner_of(w, *this)) {
    child->hspeed = 0;
    child->show(baby::pose::crouch);
  }
}

void pibbet::fly_off(world& w) {
  close_stage(w);
  start(pose::jump, shown_right);
  // Besides ending the pull, this makes `collide_vertically` return early, so no ceiling stops him
  // on the way out.
  dance.fly_off_screen = true;
  vspeed = -flying_speed;
  if (baby* child = partner_of(w, *this)) {
    // Nothing pulls on the child any more, so this one copy is enough for it to rise beside him.
    child->vspeed = vspeed;
    child->show(baby::pose::jump);
  }
  timers.set(trail_timer, trail_frames);
  play_sound(w, globals(w).possum_mode ? "snd_screech"_sound : "snd_exit_noise"_sound);
  play_rumble(w, rumble::exit);
}

void pibbet::leave_trail_star(world& w) {
  // The count picks the directions in turn: 225, 315, 270, then 225 again.
  const double heading = trail_directions[dance.trail_stars++ % std::size(trail_directions)];
  w.create<trail_star>(position() + trail_offset, layers::effects).set_motion(trail_speed, heading);
  // Each star sets the timer for the next one, which keeps the trail going.
  timers.set(trail_timer, trail_frames);
}

}  // namespace quorbel
