/*
 * Flies a mustard ball and ends it. squirt_mustard() creates it, then gives it a side and a speed.
 * Each step first looks one move ahead for anything that stops it, and only then advances the
 * picture from starting to flying. A timer that re-arms itself leaves a drip every 12 frames.
 */
#include "enemies/mustard_ball.h"

#include "frame/globals.h"
#include "frame/sounds.h"
#include "hazards/dust.h"
#include "hazards/wall_cannon.h"
#include "mechanics/crates.h"
#include "mechanics/danger_doors.h"

namespace quorbel {
namespace {

constexpr two_ways starting{"spr_mustard_ball_left_start"_sprite,
                            "spr_mustard_ball_right_start"_sprite};
constexpr two_ways flying{"spr_mustard_ball_left"_sprite, "spr_mustard_ball_right"_sprite};
constexpr sprite_id drops = "spr_puff_mustard"_sprite;
constexpr double trail_period = 12;
constexpr double splash_reach = 16;

}  // namespace

void mustard_ball::describe(kind<mustard_ball>& k) { k.sprite(starting.left); }

void mustard_ball::create(world& /*w*/) { timers.set(trail_timer, trail_period); }

void mustard_ball::on_timer(world& w, timer_id /*timer*/) {
  send_puff(w, puff_corner(centre()), {}, {drops, depth + 1});
  timers.set(trail_timer, trail_period);
}

void mustard_ball::step(world& w) {
  // The return matters: a burst ball has been removed, so nothing more is done to it.
  if (ground_ahead(w, *this) || meets_obstacle(w)) return burst_projectile(w);
  if (starting.has(sprite) && on_last_frame()) sprite = flying(sprite == starting.left);
}

bool mustard_ball::meets_obstacle(const world& w) const {
  // It slips through a cannon that points the way it is going.
  const bool in_barrel =
      hspeed > 0 ? w.overlaps<cannon_left>(*this, hspeed) : w.overlaps<cannon_right>(*this, hspeed);
  // A barrel waives only the walls; danger doors, and platforms other than crates, still stop the
  // ball inside one.
  if (!in_barrel && w.overlaps<walls>(*this, hspeed)) return true;
  for (const platforms& platform : w.all<platforms>()) {
    if (overlaps(platform, hspeed) && !is<crates>(platform)) return true;
  }
  return w.overlaps<danger_door>(*this, hspeed);
}

void mustard_ball::show_burst(world& w) const {
  if (!on_screen(w, *this)) return;
  play_sound(w, "snd_fire_out"_sound);
  // For flying.left this is +16, back to the right where the ball came from.
  const double back = toward(sprite != flying.left, splash_reach);
  for (const double down : {-splash_reach, splash_reach}) {
    send_puff(w, puff_corner(centre()), {back, down}, {drops, depth - 1});
  }
}

QUORBEL_OBJECT(mustard_ball);

mustard_ball& squirt_mustard(world& w, point at, int depth, double speed) {
  auto& ball = w.create<mustard_ball>(at, depth);
  // A speed of zero counts as rightward.
  ball.sprite = starting(speed < 0);
  ball.hspeed = speed;
  return ball;
}

}  // namespace quorbel
