/*
 * Stages the bus's visit on top of the shared seaside scene, driven partly by the clock and partly
 * by where the bus is. Its arrival and the horn have fixed times, while boarding is timed from the
 * moment it brakes. The horn sets the timer that wakes the father, and direct clears up once the
 * bus has left the view.
 */
#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "story/bus.h"
#include "story/cutscene_baby.h"
#include "story/cutscene_pibbet.h"
#include "story/seaside_scene.h"

namespace quorbel {

// A day at the seaside: the father nods off, a bus pulls in, the children pile aboard and are
// driven off, and the horn wakes him too late.
class cutscene_pibbet3_intro : public object<cutscene_pibbet3_intro, seaside_scene> {
 public:
  void create(world& w) override {
    seaside_scene::create(w);
    timers.set(bus_timer, bus_at);
    timers.set(horn_timer, horn_at);
  }

 protected:
  void seaside_cue(world& w, timer_id timer) override {
    switch (timer) {
      case bus_timer:
        bus_ = w.create<bus>(bus_start, layers::instances);
        w.get(bus_)->hspeed = units(16);
        break;
      case board_timer:
        for (cutscene_baby& child : w.all<cutscene_baby>()) child.bus = w.get(bus_);
        break;
      case horn_timer:
        play_sound(w, "snd_bus_horn"_sound);
        // Nothing here waits for the bus: the horn sounds at frame 1110 and he wakes at 1140,
        // wherever it has got to.
        timers.set(wake_timer, frames_to_wake);
        break;
      default: wake_the_father(w);
    }
  }

  void direct(world& w) override {
    bus* coach = w.get(bus_);
    if (coach == nullptr) return;
    // Tested before the flag, which is already set by the time the bus leaves. Once it is removed,
    // the null test above ends later calls.
    if (coach->x > globals(w).screen().right()) return drive_out_of_sight(w, *coach);
    if (coach->x < brake_line || bus_stopped) return;
    // Without the flag, each call past the line would set the boarding timer afresh, and its 54
    // frames would never run out.
    bus_stopped = true;
    coach->slow_down = true;
    w.audio.stop("snd_bus_drive"_sound);
    play_sound(w, "snd_bus_brake"_sound);
    coach->sprite = "spr_bus"_sprite;
    timers.set(board_timer, frames_to_board);
  }

 private:
  enum : timer_id {
    bus_timer = first_seaside_timer,
    board_timer,
    horn_timer,
    wake_timer,
  };

  static constexpr int bus_at = 360;
  static constexpr int horn_at = 1110;
  static constexpr int frames_to_board = 54;
  static constexpr int frames_to_wake = 30;
  static constexpr point bus_start{-352, 384};
  static constexpr double brake_line = 704;

  // Whoever missed it stops making for it, and hops about freely again.
  void drive_out_of_sight(world& w, bus& coach) {
    w.remove(coach);
    for (cutscene_baby& child : w.all<cutscene_baby>()) {
      child.bus = {};
      child.release();
    }
  }

  handle<bus> bus_;
  bool bus_stopped = false;
};
QUORBEL_OBJECT(cutscene_pibbet3_intro);

}  // namespace quorbel
