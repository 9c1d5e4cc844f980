#include "bosses/boss6_crane.h"

#include <algorithm>

#include "bosses/boss.h"
#include "bosses/boss_markers.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "stage/effects.h"
#include "stage/feedback.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

constexpr sprite_id open_look = "spr_boss6_crane_open"_sprite;
constexpr sprite_id closed_look = "spr_boss6_crane_closed"_sprite;

// The barrel's own fall counts the frame's length twice over and no speed scale, so it is at its
// top speed by its second frame.
constexpr double barrel_pull = 2 * stepadjust * stepadjust;

}  // namespace

void boss6_crane::describe(kind<boss6_crane>& k) { k.sprite(open_look); }

void boss6_crane::set_off(world& w, const boss_button& /*group*/) { release_crane_barrel(w); }

void boss6_crane::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case close_timer: play(closed_look); break;
    case start_timer:
      stopped = false;
      hspeed = toward(!right, move_speed);
      break;
    case reload_timer: load_crane_barrel(w); break;
    case gone_timer:
      if (boss6_barrel* held = w.get(barrel)) w.remove(*held);
      w.remove(*this);
      break;
    default: break;
  }
}

// It turns at its margins.
void boss6_crane::step(world& /*w*/) {
  if (stop) return;
  if (right && x > right_margin) {
    right = false;
    x = right_margin;
    hspeed = -hspeed;
  } else if (!right && x < left_margin) {
    right = true;
    x = left_margin;
    hspeed = -hspeed;
  }
}

// Its barrel hangs in its grab wherever its motion has taken it this frame.
void boss6_crane::end_step(world& w) {
  if (stop) return;
  if (boss6_barrel* held = w.get(barrel)) held->x = hook_x();
}

// A fresh barrel comes down from above the view onto the hook, and it sets off again.
void boss6_crane::load_crane_barrel(world& w) {
  if (stop) return;
  const arena_span ends = arena_between_markers(w, width());
  left_margin = ends.left;
  right_margin = ends.right;
  stopped = true;
  hspeed = 0;
  auto& fresh = w.create<boss6_barrel>({hook_x(), w.view.y - lowered_from}, depth - 1);
  w.tweens.move_to(fresh, {hook_x(), y + hook_drop}, lower_frames, curve::quad_in_out);
  barrel = fresh;
  timers.set(close_timer, close_frames);
  timers.set(start_timer, load_frames);
}

// Only a crane on the move with a barrel on its hook lets go: a press while it loads, while it
// waits after a drop or while it holds nothing is wasted.
void boss6_crane::release_crane_barrel(world& w) {
  boss6_barrel* held = w.get(barrel);
  if (stop || stopped || held == nullptr) return;
  play(open_look);
  hspeed = 0;
  stopped = true;
  held->drop_barrel();
  barrel = {};
  timers.set(reload_timer, reload_frames);
}

// Up and away out of the view, with whatever it holds.
void boss6_crane::fly_crane_away(world& w) {
  if (stop) return;
  stop = true;
  hspeed = 0;
  timers.cancel(reload_timer);
  timers.cancel(start_timer);
  const point rise{0, -static_cast<double>(globals(w).screen_height)};
  w.tweens.move_by(*this, rise, fly_frames, curve::quad_in_out);
  if (boss6_barrel* held = w.get(barrel)) {
    w.tweens.move_by(*held, rise, fly_frames, curve::quad_in_out);
  }
  timers.set(gone_timer, fly_frames);
}

QUORBEL_OBJECT(boss6_crane);

void boss6_barrel::describe(kind<boss6_barrel>& k) {
  k.sprite("spr_boss6_barrel"_sprite);
  k.contact(&boss6_barrel::touch_hero).contact(&boss6_barrel::touch_boss);
}

void boss6_barrel::on_timer(world& w, timer_id /*timer*/) {
  play_sound(w, "snd_explode"_sound);
  shake_camera(w, explode_shake);
  rumble_from(w, *this, sided_rumble::explode);
  explode_at(w, *this);
  w.remove(*this);
}

void boss6_barrel::step(world& /*w*/) {
  if (y > deepest) explode_barrel();
  if (can_fall) vspeed = std::min(vspeed + barrel_pull, fastest_fall);
}

void boss6_barrel::touch_hero(world& /*w*/, hero_body& /*hero*/) { explode_barrel(); }
void boss6_barrel::touch_boss(world& /*w*/, boss& /*target*/) { explode_barrel(); }

// A hanging barrel never goes off.
void boss6_barrel::explode_barrel() {
  if (!can_fall) return;
  can_fall = false;
  vspeed = 0;
  flash_white = true;
  timers.set(fuse_timer, fuse_frames);
}

void boss6_barrel::draw(const world& /*w*/, canvas& c) const {
  look style = own_look();
  if (flash_white) style.shade = shading::white;
  c.sprite(sprite, frame, position(), style);
}

QUORBEL_OBJECT(boss6_barrel);

}  // namespace quorbel
