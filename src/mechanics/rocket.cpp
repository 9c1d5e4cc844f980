/*
 * A platform that flies level until it meets a marker, then flashes through its fuse and explodes.
 * The flash and smoke timers set themselves again each time, while the explosion timer is set
 * once, by stop.
 */
#include "mechanics/rocket.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/units.h"
#include "stage/effects.h"
#include "stage/feedback.h"
#include "stage/puff.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr double flight_speed = units(8);
constexpr double flash_frames = 3;
constexpr double fuse_frames = 36;
constexpr double smoke_frames = 6;
constexpr point smoke_offset{16, 4};
constexpr double smoke_speed = units(-10);
constexpr double explosion_shake = 1;

}  // namespace

void rocket_stop::describe(kind<rocket_stop>& k) { k.area(tile_size, tile_size); }

QUORBEL_OBJECT(rocket_stop);

void rocket::describe(kind<rocket>& k) {
  k.sprite("spr_rocket"_sprite).setting("left", &rocket::left).contact(&rocket::stop);
}

void rocket::create(world& /*w*/) {
  if (left) sprite = "spr_rocket_left"_sprite;
  timers.set(flash_timer, flash_frames);
  timers.set(smoke_timer, smoke_frames);
}

void rocket::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case flash_timer:
      // The timer runs from creation, but the shade changes only after the stop: about twelve
      // times in a fuse of 36 frames, at one change every 3.
      if (stopped) shade = shade == shading::white ? shading::normal : shading::white;
      timers.set(flash_timer, flash_frames);
      break;
    case smoke_timer:
      send_puff(w, position() + smoke_offset, {}, {"spr_puff_smoke2"_sprite, depth + 1}).hspeed =
          smoke_speed;
      timers.set(smoke_timer, smoke_frames);
      break;
    default: explode(w);
  }
}

void rocket::end_step(world& w) {
  // The speed is written again each frame, so the zero set in stop lasts only because stopped is
  // set with it.
  if (!stopped) hspeed = left ? -flight_speed : flight_speed;
  if (lost_outside_room(w, *this)) w.remove(*this);
}

void rocket::stop(world& /*w*/, rocket_stop& /*marker*/) {
  // A stopped rocket stays in contact with its marker. Without this check each new contact would
  // set the fuse back to 36 frames, and it would not run out.
  if (stopped) return;
  stopped = true;
  hspeed = 0;
  timers.set(explosion_timer, fuse_frames);
}

void rocket::explode(world& w) {
  // Off screen only the sound and the shake are left out; the explosion itself still happens.
  if (on_screen(w, *this)) {
    play_sound(w, "snd_explode"_sound);
    shake_camera(w, explosion_shake);
  }
  explode_at(w, *this);
  w.remove(*this);
}

QUORBEL_OBJECT(rocket);

}  // namespace quorbel
