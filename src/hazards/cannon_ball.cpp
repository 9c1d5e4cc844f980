/*
 * Flies a cannon ball along its heading and bursts it on what its next move would hit. `flies`
 * must be set before create() picks the sprite, and must agree with the speed, since the ground
 * check takes its axis from the one and its leading edge from the other. A timer that sets itself
 * again leaves the smoke trail.
 */
#include "hazards/cannon_ball.h"

#include "frame/globals.h"
#include "frame/sounds.h"
#include "hazards/dust.h"
#include "hazards/wall_cannon.h"
#include "mechanics/danger_doors.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr by_heading<sprite_id> looks{"spr_cannon_ball_left"_sprite, "spr_cannon_ball_right"_sprite,
                                      "spr_cannon_ball_up"_sprite, "spr_cannon_ball_down"_sprite};
constexpr double smoke_interval = 12;
constexpr double burst_reach = 16;

}  // namespace

void cannon_ball::create(world& /*w*/) {
  sprite = looks[flies];
  timers.set(smoke_timer, smoke_interval);
}

void cannon_ball::on_timer(world& w, timer_id /*timer*/) {
  send_puff(w, puff_corner(centre()), {}, {"spr_puff_smoke"_sprite, depth + 1});
  timers.set(smoke_timer, smoke_interval);
}

void cannon_ball::step(world& w) {
  if (meets_ground(w) || meets_object(w)) {
    burst_projectile(w);
  } else if (lost_outside_room(w, *this)) {
    w.remove(*this);
  }
}

// The two leading corners, as they will be after this frame's move.
bool cannon_ball::meets_ground(const world& w) const {
  const box edges = bounds();
  if (sideways(flies)) {
    const double ahead = (hspeed > 0 ? edges.right : edges.left) + hspeed;
    return w.solid_at(ahead, edges.top) || w.solid_at(ahead, edges.bottom);
  }
  const double ahead = (vspeed > 0 ? edges.bottom : edges.top) + vspeed;
  return w.solid_at(edges.left, ahead) || w.solid_at(edges.right, ahead);
}

bool cannon_ball::meets_object(const world& w) const {
  // Danger doors stop only a ball that flies sideways.
  return (w.overlaps<walls>(*this, hspeed, vspeed) && !leaving_cannon(w)) ||
         w.overlaps<platforms>(*this, hspeed, vspeed) ||
         (sideways(flies) && w.overlaps<danger_door>(*this, hspeed, 0));
}

// Walls are ignored while the ball's next place overlaps a cannon that fires the same way, or it
// could burst on leaving the muzzle. A cannon with another heading gives no such pass.
bool cannon_ball::leaving_cannon(const world& w) const {
  for (const wall_cannon& cannon : w.all<wall_cannon>()) {
    if (cannon.fires == flies && overlaps(cannon, hspeed, vspeed)) return true;
  }
  return false;
}

void cannon_ball::burst_projectile(world& w) {
  // Off screen the ball goes without sound or puffs.
  if (on_screen(w, *this)) {
    play_sound(w, "snd_fire_out"_sound);
    const point nose = centre() + unit_step(flies) * (width() / 2 - puff::half_size);
    for (const double side : {-1, 1}) {
      // The puffs fly back and outward: for a ball heading left, 16 pixels to the right and 16 up
      // or down.
      send_puff(w, puff_corner(nose), (unit_across(flies) * side - unit_step(flies)) * burst_reach,
                {"spr_puff_fire"_sprite, depth - 1});
    }
  }
  w.remove(*this);
}

QUORBEL_OBJECT(cannon_ball);

}  // namespace quorbel
