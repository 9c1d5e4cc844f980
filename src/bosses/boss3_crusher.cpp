#include "bosses/boss3_crusher.h"

#include <algorithm>

#include "bosses/boss.h"
#include "bosses/boss_effects.h"
#include "frame/sounds.h"
#include "stage/feedback.h"

namespace quorbel {
namespace {

constexpr double pole_height = 254;  // its top above the crusher's
constexpr double pole_inset = 29;    // from the crusher's middle
constexpr double landing_shake = 0.8;
constexpr double wait_frames = 120;  // on the floor, before it goes back
constexpr double return_frames = 18;
constexpr double rest_frames = 19.2;  // from the start of the return until it can drop again
constexpr double fastest_fall = 48;   // pixels a frame

}  // namespace

void boss3_crusher::describe(kind<boss3_crusher>& k) {
  k.sprite("spr_boss3_crusher"_sprite);
  k.contact(&boss3_crusher::touch_boss);
}

void boss3_crusher::create(world& w) {
  origin_ = position();
  pole_ = w.create<boss3_pole>({x + width() / 2 - pole_inset, y - pole_height}, depth + 1);
  hurt_box_ = w.create<boss3_crusher_hurt>(position(), depth);
}

void boss3_crusher::set_off(world& w, const boss_button& /*group*/) { drop_crusher(w); }

void boss3_crusher::drop_crusher(world& w) {
  if (go) return;
  go = fall = true;
  play_sound(w, "snd_break"_sound);
}

void boss3_crusher::step(world& w) {
  if (!fall) return;
  vspeed = std::min(vspeed + acceleration(2), fastest_fall);
  const double target = origin_.y + drop;
  if (y + vspeed < target) return;
  fall = false;
  vspeed = 0;
  y = target;
  shake_camera(w, landing_shake);
  play_sound(w, "snd_big_thud"_sound);
  landing_puffs(w, *this);
  timers.set(return_timer, wait_frames);
}

void boss3_crusher::touch_boss(world& w, boss& target) {
  if (!fall) return;
  fall = false;
  vspeed = 0;
  y = target.y - on_head;
  shake_camera(w, landing_shake);
  go_back(w);
}

void boss3_crusher::on_timer(world& w, timer_id timer) {
  if (timer == return_timer) go_back(w);
  if (timer == rest_timer) go = false;
}

void boss3_crusher::go_back(world& w) {
  w.tweens.move_to(*this, origin_, return_frames, curve::quad_in_out);
  timers.set(rest_timer, rest_frames);
}

// Both follow it exactly, wherever its motion and its tweens have taken it.
void boss3_crusher::end_step(world& w) {
  if (instance* pole = w.get(pole_)) pole->y = y - pole_height;
  if (instance* hurt = w.get(hurt_box_)) hurt->place(position());
}

QUORBEL_OBJECT(boss3_crusher);

void boss3_pole::describe(kind<boss3_pole>& k) { k.sprite("spr_boss3_pole"_sprite); }
QUORBEL_OBJECT(boss3_pole);

void boss3_crusher_hurt::describe(kind<boss3_crusher_hurt>& k) {
  k.sprite("spr_boss3_crusher_hurt"_sprite);
}
QUORBEL_OBJECT(boss3_crusher_hurt);

}  // namespace quorbel
