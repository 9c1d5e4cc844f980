/*
 * Runs the launch as a chain of timers that launch_rocket_room arms together: the door slides
 * down, the hull closes at frame 60, the engine starts at 120 and the chamber lifts at 180. After
 * that position takes over from time: step compares the chamber's bottom edge with the view and
 * calls leave, which saves and arms the timer for the transition, and that one arms the change of
 * room. end_step holds the passengers and the flame at offsets from the chamber, so its speed
 * alone carries them up. Rubble has its own repeating timer, which runs from creation.
 */
#include "story/rocket_room.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/catalogue.h"
#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/rumble.h"
#include "frame/saving.h"
#include "frame/sounds.h"
#include "frame/stage_number.h"
#include "frame/units.h"
#include "stage/baby.h"
#include "stage/hero_body.h"
#include "stage/stage_camera.h"
#include "stage/transitions.h"

namespace quorbel {
namespace {

enum : timer_id { rubble_timer, shut_timer, engine_timer, lift_timer, cover_timer, leave_timer };

constexpr int rubble_period = 18;
constexpr int door_frames = 30;
constexpr int shut_at = 60;
constexpr int engine_at = 120;
constexpr int lift_at = 180;
constexpr int frames_to_cover = 108;
constexpr int frames_to_leave = 108;
constexpr double lift_speed = units(10);
constexpr double leaving_height = 64;  // of its bottom below the view's top
constexpr point fire_offset{-66, -2};  // from the middle of its bottom edge; it blasts the ground

}  // namespace

// The door slides down between the chamber's hull and whoever is inside.
void rocket_room_door::describe(kind<rocket_room_door>& k) {
  k.sprite("spr_rocket_room_door"_sprite).depth(layers::instances - 5);
}

void rocket_room_fire::describe(kind<rocket_room_fire>& k) {
  k.sprite("spr_rocket_room_fire"_sprite);
}

void rocket_room_debris::describe(kind<rocket_room_debris>& k) {
  k.sprite("spr_daikon_rubble1"_sprite);
}

void rocket_room_debris::create(world& w) {
  sprite = sprite_named("spr_daikon_rubble" + std::to_string(w.whimsy.between(1, 3)));
  vspeed = units(w.whimsy.between(5, 20));
}

void rocket_room_debris::step(world& w) {
  if (y > globals(w).screen().bottom()) w.remove(*this);
}

void rocket_room::describe(kind<rocket_room>& k) {
  k.sprite("spr_rocket_room"_sprite).depth(layers::instances - 10);
}

void rocket_room::create(world& /*w*/) { timers.set(rubble_timer, rubble_period); }

void rocket_room::launch_rocket_room(world& w) {
  // The offsets are measured once, here, so each passenger rides at the spot where he stood at
  // launch. If the hero or the child is absent, the handle stays empty and end_step passes over
  // it.
  if (instance* hero = w.first<hero_body>()) {
    pibbet_ = *hero;
    pibbet_offset_ = hero->position() - position();
  }
  if (instance* child = w.first<baby>()) {
    baby_ = *child;
    baby_offset_ = child->position() - position();
  }
  // Each door drops by its own height and comes to rest at frame 30, well before shut_timer
  // removes it at 60 and the closed sprite takes its place.
  for (const rocket_room_door& door : w.all<rocket_room_door>()) {
    w.tweens.move_by(door, {0, door.height()}, door_frames, curve::quad_in_out);
  }
  play_sound(w, "snd_machine_move"_sound);
  timers.set(shut_timer, shut_at);
  timers.set(engine_timer, engine_at);
  timers.set(lift_timer, lift_at);
}

void rocket_room::on_timer(world& w, timer_id timer) {
  switch (timer) {
    case rubble_timer:
      // The period is counted from creation, so the first fall comes within 18 frames of the
      // engine's start. Nothing clears shaking_, so pieces keep falling until the room changes.
      if (shaking_) shed_rubble(w);
      timers.set(rubble_timer, rubble_period);
      break;
    case shut_timer:
      w.remove_all<rocket_room_door>();
      sprite = "spr_rocket_room_closed"_sprite;
      play_sound(w, "snd_spotlight"_sound);
      break;
    case engine_timer: start_engine(w); break;
    case lift_timer: vspeed = -lift_speed; break;
    case cover_timer:
      room_transitions(w).transition_out(w);
      timers.set(leave_timer, frames_to_leave);
      break;
    default:
      stop_rumble(w);
      globals(w).checkpoint_passed = false;
      w.go_to_room(globals(w).possum_mode ? "Level41" : "CutsceneSpace");
  }
}

void rocket_room::start_engine(world& w) {
  shaking_ = true;
  w.audio.loop("snd_rumble"_sound);
  for (stage_camera& camera : w.all<stage_camera>()) camera.long_shake = true;
  play_rumble(w, rumble::rocket_room);
  const point nozzle{x + width() / 2, y + height()};
  // The lower depth is in front, so one less than the smaller of the two puts the flame before
  // both the hull and the ground.
  fire_ = w.create<rocket_room_fire>(nozzle + fire_offset, std::min(depth, layers::ground) - 1);
}

void rocket_room::shed_rubble(world& w) const {
  const rect view = globals(w).screen();
  for (int pieces = w.whimsy.between(1, 3); pieces > 0; --pieces) {
    const double across = w.whimsy.between(0, static_cast<int>(view.width) - 16);
    w.create<rocket_room_debris>({view.x + across, view.y - 16}, 0);
  }
}

void rocket_room::step(world& w) {
  if (y + height() < globals(w).screen().y + leaving_height) leave(w);
}

// Silence from then on, the transition's own sound included. Only stages are recorded.
void rocket_room::leave(world& w) {
  w.audio.stop_all();
  // step calls this again on each frame that the chamber is above the mark. Without the flag the
  // cover timer would be set back to 108 each time and never run out.
  if (std::exchange(exit_go_, true)) return;
  game_globals& game = globals(w);
  if (const int stage = stage_number(w); stage != 0) {
    game.highest_level = std::max(game.highest_level, stage);
    // A stage finished twice in hard mode is listed once. Both records are changed before
    // save_game, so the save includes them.
    if (game.hard_mode && std::ranges::count(game.progress->hard_list, stage) == 0) {
      game.progress.edit().hard_list.push_back(stage);
    }
  }
  save_game(w);
  timers.set(cover_timer, frames_to_cover);
}

void rocket_room::end_step(world& w) {
  // Places are worked out afresh from the chamber's position instead of adding its speed to
  // theirs, so no drift can build up.
  if (instance* hero = w.get(pibbet_)) hero->place(position() + pibbet_offset_);
  if (instance* child = w.get(baby_)) child->place(position() + baby_offset_);
  if (instance* fire = w.get(fire_)) {
    fire->place(point{x + width() / 2, y + height()} + fire_offset);
  }
}

QUORBEL_OBJECT(rocket_room);
QUORBEL_OBJECT(rocket_room_door);
QUORBEL_OBJECT(rocket_room_fire);
QUORBEL_OBJECT(rocket_room_debris);

}  // namespace quorbel
