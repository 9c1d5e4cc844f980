// One touch of anything deadly freezes the stage, knocks him out of it and restarts the room.

#include <algorithm>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "hero/death_pause.h"
#include "hero/mount.h"
#include "hero/pibbet.h"
#include "stage/effects.h"
#include "stage/families.h"
#include "stage/feedback.h"

namespace quorbel {
namespace {

constexpr double death_shake = 1.8;
constexpr point knock_back{units(16), -units(30)};
constexpr double death_gravity = units(2);
constexpr double fatal_depth = 128;  // below the room

// From the end of the freeze.
constexpr double frames_to_transition = seconds(0.8);
constexpr double frames_to_restart = seconds(2.4);

}  // namespace

// What hazards must touch: his body without its edges and leaves. It trails him by a frame.
struct pibbet_hurtbox : object<pibbet_hurtbox, hurtboxes> {
  static constexpr box shape{-10, -6, 9, 18};

  static void describe(kind<pibbet_hurtbox>& k) { k.contact(&pibbet_hurtbox::touch); }

  void create(world& /*w*/) override { mask = shape; }

  void touch(world& w, hazards& hazard) {
    auto* hero = w.first<hero_body>();
    if (hero != nullptr && hazard.deadly()) hero->kill_hero(w);
  }
};
QUORBEL_OBJECT(pibbet_hurtbox);

void pibbet::kill_hero(world& w) {
  if (dead || exiting) return;
  pop_hero_bubble(w);
  dead = true;
  globals(w).gameover = true;

  start(riding ? pose::ride_dead : pose::dead, facing_right);
  if (mount* steed = riding ? w.get(ride.ridden_mount) : nullptr) {
    riding = ride.ride_eject = false;
    steed->collapse(w);
  }
  depth = layers::front_top;
  hspeed = ride.left_was_hit ? knock_back.x : -knock_back.x;
  vspeed = knock_back.y;
  timers.cancel(entrance_timer);  // or the music would start over his fall
  timers.set(transition_timer, frames_to_transition);
  timers.set(restart_timer, frames_to_restart);

  w.audio.stop_all();
  play_sound(w, "snd_dead"_sound);
  play_rumble(w, rumble::dead);
  shake_camera(w, death_shake);
  w.create<death_pause>(position(), layers::front_top);
  w.create<white_flash>({}, layers::front_top);
}

void pibbet::touch_spiky_block(world& w, spiky_blocks& /*block*/) { kill_hero(w); }

void pibbet::fall_dead() { vspeed = std::min(vspeed + death_gravity, gravity_speed); }

void pibbet::die_below_room(world& w) {
  if (y > w.room().height + fatal_depth) kill_hero(w);
}

}  // namespace quorbel
