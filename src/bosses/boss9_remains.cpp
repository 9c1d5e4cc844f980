#include <cmath>

#include "bosses/boss.h"
#include "bosses/boss9.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "hazards/boulder_markers.h"
#include "mechanics/lock_key.h"
#include "stage/feedback.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr sprite_id left_leg = "spr_big_chicken_leg_left"_sprite;
constexpr sprite_id right_leg = "spr_big_chicken_leg_right"_sprite;

constexpr double drain_shake = 1;
constexpr double drain_middle =
    16;  // from the drain's left edge: where the rubble aims, and the key comes out

}  // namespace

void big_chicken_leg::describe(kind<big_chicken_leg>& k) { k.sprite(left_leg); }

bool big_chicken_leg::flies_left() const { return sprite != right_leg; }

// It looks one move ahead, down and then across, and splats on whatever is there. The boss's own
// throw is quicker than its flight: that first speed serves only the first frame's looks.
void big_chicken_leg::step(world& w) {
  const box edges = bounds();
  if (vspeed > 0) {
    const double below = edges.bottom + std::ceil(vspeed) + 1;
    if (w.solid_at(edges.left, below) || w.solid_at(edges.right, below)) {
      return burst_projectile(w);
    }
  }
  if (w.overlaps<walls>(*this, 0, vspeed)) return burst_projectile(w);
  const double ahead = (hspeed > 0 ? edges.right : edges.left) + hspeed;
  if (w.solid_at(ahead, edges.top) || w.solid_at(ahead, edges.bottom)) {
    return burst_projectile(w);
  }
  if (w.overlaps<walls>(*this, hspeed, 0)) return burst_projectile(w);
  hspeed = toward(flies_left(), units(drift));
  vspeed = std::min(vspeed + acceleration(pull), units(fastest_fall));
}

QUORBEL_OBJECT(big_chicken_leg);

void boss9_dead::describe(kind<boss9_dead>& k) {
  k.sprite("spr_boss9_dead"_sprite).contact(&boss9_dead::touch_drain);
}

// The drain is the first boulder_kill of the room. A room without one gets its key where he fell.
void boss9_dead::create(world& w) {
  mask_turns = false;
  timers.set(flash_timer, flash_frames);
  if (const boulder_kill* drain = w.first<boulder_kill>()) {
    has_target = true;
    x_target = drain->x + drain_middle;
  }
}

void boss9_dead::on_timer(world& /*w*/, timer_id timer) {
  if (timer == flash_timer) flash_white = false;
}

// It keeps its height while it drifts, and drops only once it is over the drain.
void boss9_dead::step(world& w) {
  if (dead) return;
  angle += turning_speed * spin_scale;
  if (!has_target || lost_outside_room(w, *this, /*falls=*/true)) return leave_key(w, {x, y});
  const double off = x - x_target;
  hspeed = off == 0 ? 0 : toward(off > 0, units(drift));
  if (std::abs(off) <= window) {
    vspeed = std::min(vspeed + acceleration(pull), gravity_speed);
  } else {
    vspeed = 0;
  }
}

void boss9_dead::touch_drain(world& w, boulder_kill& drain) {
  leave_key(w, {drain.x + drain_middle, drain.y});
}

// The key comes out where the rubble went in, and rises to wait at its height, without bobbing.
void boss9_dead::leave_key(world& w, point at) {
  if (dead) return;
  dead = true;
  lock_key& key = w.create<lock_key>(at, layers::instances);
  key.hover_movement = false;
  w.tweens.move_to(key, {at.x, key_height}, key_frames, curve::quad_in_out);
  play_sound(w, "snd_explode"_sound);
  shake_camera(w, drain_shake);
  w.remove(*this);
}

void boss9_dead::draw(const world& /*w*/, canvas& c) const {
  look style = own_look();
  if (flash_white) style.shade = shading::white;
  c.sprite(sprite, frame, position(), style);
}

QUORBEL_OBJECT(boss9_dead);

}  // namespace quorbel
