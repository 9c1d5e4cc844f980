/*
 * Moves enemies that pace a ledge, and adds a kind that halts to shoot. Each step turns the walker
 * if it must and then sets its speed, and the worn spring catches up in end_step(). The shooter
 * runs on three timers: a beat starts a charge, the charge leads to the shooting picture, and that
 * to fire(). Meanwhile shoot_ suspends the walk until the shooting animation ends.
 */
#include "enemies/ledge_walker.h"

namespace quorbel {
namespace {

constexpr int overhang = 4;
constexpr int floor_reach = 2;
constexpr int knee_height = 4;

// An enemy's picture leaves this much headroom for the foot of the spring.
constexpr point spring_seat{0, 20};

constexpr double charge_frames = 48;
constexpr double frames_to_fire = 6;

}  // namespace

bool at_end_of_ledge(const world& w, const instance& walker, bool facing_left) {
  const box edges = walker.bounds();
  const int front = facing_left ? edges.left : edges.right;
  // Facing right with its right edge at 100 and its bottom at 200, it looks for floor at (96, 202)
  // and for a wall at (100, 196), so up to 4 pixels may hang over the drop.
  return !w.solid_at(front - toward(facing_left, overhang), edges.bottom + floor_reach) ||
         w.solid_at(front, edges.bottom - knee_height);
}

void head_spring::mount(world& w, const instance& wearer) {
  spring_.mount(w, wearer).depth = wearer.depth - 1;
  follow(w, wearer);
}

void head_spring::follow(world& w, const instance& wearer) const {
  spring_.follow(w, wearer, spring_seat);
}

void ledge_walker::describe(kind<ledge_walker>& k) {
  k.sits(anchor::floor);
  k.setting("face_left", &ledge_walker::face_left);
  k.setting("has_spring", &ledge_walker::has_spring);
  k.setting("walk_speed", &ledge_walker::walk_speed, 0, 24);
}

void ledge_walker::create(world& w) {
  sprite = walking()(face_left);
  if (has_spring) spring_.mount(w, *this);
}

void ledge_walker::step(world& w) {
  if (at_end_of_ledge(w, *this, face_left)) {
    face_left = !face_left;
    show_turn();
  }
  hspeed = toward(face_left, units(walk_speed));
}

void ledge_walker::end_step(world& w) { spring_.follow(w, *this); }

QUORBEL_OBJECT(ledge_walker);

void shooting_walker::create(world& w) {
  ledge_walker::create(w);
  timers.set(beat_timer, seconds(frequency));
}

void shooting_walker::on_timer(world& w, timer_id timer) {
  if (timer == beat_timer) {
    if (!misses_beat()) charge();
    // The beat is re-armed even when missed, so a skipped charge waits one whole period more.
    timers.set(beat_timer, seconds(frequency));
  } else if (timer == charge_timer) {
    play(shooting()(face_left));
    timers.set(fire_timer, frames_to_fire);
  } else {
    fire(w);
  }
}

void shooting_walker::charge() {
  shoot_ = true;
  hspeed = 0;
  play(charging()(face_left));
  timers.set(charge_timer, charge_frames);
}

void shooting_walker::step(world& w) {
  if (!shoot_) {
    ledge_walker::step(w);
  } else if (shooting().has(sprite) && on_last_frame()) {
    play(walking()(face_left));
    shoot_ = false;
  }
}

QUORBEL_OBJECT(shooting_walker);

}  // namespace quorbel
