/*
 * Turns a falling bomb into a blast, and the blast into a rising cactus that can strike the boss.
 * A bomb lands on ground or cactus, burns a short fuse and leaves an explosion in its place; the
 * explosion's touch launches the cactus, which climbs until it meets the boss or its top and then
 * returns. `go` covers that whole trip and `moving` only the climb, so a cactus on its way cannot
 * be launched again.
 */
#include "bosses/boss12_arena.h"

#include "bosses/boss12.h"
#include "enemies/conduct.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "stage/feedback.h"
#include "stage/stage_rules.h"

namespace quorbel {

void boss12_cactus::describe(kind<boss12_cactus>& k) {
  k.sprite("spr_boss12_cactus"_sprite).sits(anchor::floor);
  k.contact(&boss12_cactus::touch_blast).contact(&boss12_cactus::touch_boss);
}

void boss12_cactus::create(world& /*w*/) { origin_y = y; }

void boss12_cactus::raise(world& w) {
  if (go) return;
  go = moving = true;
  play_sound(w, "snd_break"_sound);
}

void boss12_cactus::touch_blast(world& w, boss12_explosion& /*blast*/) {
  raise(w);
  // Outside the test in `raise`, so a cactus that is already out still flashes, and each further
  // touch puts off the end of the flash.
  flash_white = true;
  timers.set(flash_timer, flash_frames);
}

// The boss takes his hit from the same touch.
void boss12_cactus::touch_boss(world& w, boss12& target) {
  // Only a climbing cactus is stopped by him. Clearing `moving` also means `step` never arms
  // `top_timer`, so the return starts just once.
  if (!moving) return;
  moving = false;
  vspeed = 0;
  y = target.y + on_boss;
  shake_camera(w, bump_shake);
  go_back(w);
}

void boss12_cactus::step(world& /*w*/) {
  if (!moving) return;
  vspeed -= acceleration(2);
  const double top = origin_y - rise;
  // With `origin_y` at 1500 the top is 1244. At y 1250 and a speed of -10 the next step would
  // reach 1240, so it is set to 1244 and stopped there.
  if (y + vspeed > top) return;
  moving = false;
  vspeed = 0;
  y = top;
  timers.set(top_timer, top_frames);
}

void boss12_cactus::go_back(world& w) {
  w.tweens.move_to(*this, {x, origin_y}, return_frames, curve::quad_in_out);
  // 19.2 frames outlast the 18 of the return, so `go` clears only once the cactus is home and a
  // new climb starts from `origin_y`.
  timers.set(rest_timer, rest_frames);
}

void boss12_cactus::hide_for_good() {
  // A second call must not start the two seconds afresh.
  if (hide) return;
  hide = true;
  timers.set(hide_timer, hide_frames);
}

void boss12_cactus::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case top_timer: go_back(w); break;
    case rest_timer: go = false; break;
    case flash_timer: flash_white = false; break;
    case hide_timer:
      if (hidden_) break;
      hidden_ = true;
      w.tweens.move_to(*this, {x, origin_y + sink}, return_frames, curve::quad_in_out);
      break;
    default: break;
  }
}

void boss12_cactus::draw(const world& /*w*/, canvas& c) const {
  look style = own_look();
  if (flash_white) style.shade = shading::white;
  c.sprite(sprite, frame, position(), style);
}

QUORBEL_OBJECT(boss12_cactus);

void boss12_bomb::describe(kind<boss12_bomb>& k) {
  k.sprite("spr_boss12_bomb"_sprite);
  k.contact(&boss12_bomb::touch_cactus);
}

void boss12_bomb::create(world& /*w*/) { vspeed = units(fall_speed); }

void boss12_bomb::step(world& w) {
  if (spent) return;
  if (ground_under(w, *this)) {
    land();
    return;
  }
  if (lost_outside_room(w, *this, /*falls=*/true)) w.remove(*this);
}

void boss12_bomb::touch_cactus(world& /*w*/, boss12_cactus& /*cactus*/) {
  // The bomb goes on touching the cactus while its fuse burns; without this test each touch would
  // set the fuse again.
  if (!spent) land();
}

void boss12_bomb::land() {
  spent = true;
  vspeed = 0;
  play("spr_boss12_bomb_explode"_sprite);
  timers.set(fuse_timer, fuse_frames);
}

void boss12_bomb::on_timer(world& w, timer_id /*timer*/) {
  // Only sound, shake and rumble depend on the screen. The blast below comes either way, so a
  // cactus out of view is still launched.
  if (on_screen(w, *this)) {
    play_sound(w, "snd_explode"_sound);
    shake_camera(w, burst_shake);
    rumble_from(w, *this, sided_rumble::explode);
  }
  const point middle = centre();
  // The blast is placed by its corner: a bomb centred on 400, 900 puts it at 320, 820, with 80
  // pixels on each side of the middle.
  w.create<boss12_explosion>({middle.x - reach, middle.y - reach}, depth);
  w.remove(*this);
}

QUORBEL_OBJECT(boss12_bomb);

void boss12_explosion::describe(kind<boss12_explosion>& k) {
  k.sprite("spr_boss12_explosion"_sprite);
}

// Its flames play once.
void boss12_explosion::step(world& w) {
  if (looped()) w.remove(*this);
}

// With ten frames of flame, frames 0 to 4 kill and the rest only burn out. A cactus does not ask
// this when a blast touches it.
bool boss12_explosion::deadly() const { return frame < frame_count() * deadly_share; }

QUORBEL_OBJECT(boss12_explosion);

}  // namespace quorbel
