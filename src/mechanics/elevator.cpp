// Two platforms on one rope: the one that the hero stands on sinks, and lifts the other.

#include <algorithm>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "mechanics/depths.h"
#include "mechanics/moving_platform.h"

namespace quorbel {
namespace {

constexpr double balance_frames = 3;
constexpr double speed_gain = units(0.6);  // at each balancing
// At 0.6 a balancing it takes 27 of them, or 81 frames, to get here from rest.
constexpr double max_speed = units(16);
constexpr double creep_frames = 30;
constexpr double headroom = 36;    // from the elevator's top to a platform at its highest
constexpr double rope_inset = 8;   // from each end to the middle of its rope
constexpr double rope_start = 16;  // below the top, level with the axles

constexpr sprite_id stopped = "spr_elevator_stopped"_sprite;
constexpr sound_id reel = "snd_reel"_sound;

}  // namespace

// Only reports whether the hero is on it; the elevator that made it sets its speed and height.
struct elevator_platform : object<elevator_platform, platforms> {
  static constexpr double half_width = 48;
  static constexpr double reach = 2;  // how far above its top it feels the hero
  static constexpr double possum_reach = 6;

  static void describe(kind<elevator_platform>& k) { k.sprite("spr_elevator_platform"_sprite); }

  void step(world& w) override {
    loaded = hero_stands_on(w, *this, globals(w).possum_mode ? possum_reach : reach);
  }

  void stop_at(double height) {
    vspeed = 0;
    y = height;
  }

  bool loaded = false;
};
QUORBEL_OBJECT(elevator_platform);

// Two timers share the work: balance_timer turns the load into speeds every 3 frames, and
// creep_timer eases unloaded platforms back to their starting height. step() only records the load
// and picks the picture.
struct elevator : object<elevator> {
  enum : timer_id { balance_timer, creep_timer };

  static void describe(kind<elevator>& k) {
    k.sprite(stopped).depth(behind_hero).setting("length", &elevator::length, 32, 2000);
  }

  void create(world& w) override {
    left_platform = hang_platform(w, x + rope_inset);
    right_platform = hang_platform(w, x + width() - rope_inset);
    timers.set(balance_timer, balance_frames);
    timers.set(creep_timer, creep_frames);
  }

  void on_timer(world& w, timer_id timer) override {
    // Both platforms have to live as long as the elevator, since their handles are dereferenced
    // untested here, in step() and in draw().
    elevator_platform& left = *w.get(left_platform);
    elevator_platform& right = *w.get(right_platform);
    if (timer == balance_timer) {
      balance(left, right);
      timers.set(balance_timer, balance_frames);
      return;
    }
    if (!left_is_active && !right_is_active) {
      // One pixel every 30 frames: a platform left 10 pixels off takes 300 frames to come back.
      for (elevator_platform* each : {&left, &right}) each->y = approach(each->y, start_y(), 1);
    }
    timers.set(creep_timer, creep_frames);
  }

  // A side stays loaded until he is on neither.
  void step(world& w) override {
    const elevator_platform& left = *w.get(left_platform);
    const elevator_platform& right = *w.get(right_platform);
    if (left.loaded) {
      left_is_active = true;
    } else if (right.loaded) {
      right_is_active = true;
    } else {
      left_is_active = right_is_active = false;
    }

    // The picture follows the speed and not the load, so the wheels stop when the sinking platform
    // reaches its lowest point, though the hero still stands on it.
    if (left.vspeed > 0) {
      show(w, "spr_elevator_left"_sprite);
    } else {
      show(w, right.vspeed > 0 ? "spr_elevator_right"_sprite : stopped);
    }
  }

  void room_ended(world& w) override { show(w, stopped); }

  void draw(const world& w, canvas& c) const override {
    constexpr double rope_size = 12;
    for (const auto& platform : {left_platform, right_platform}) {
      const elevator_platform& end = *w.get(platform);
      // The 12 pixel rope is stretched from 16 pixels below the elevator's top down to the
      // platform: with the platform 100 below that top, the scale is (100 - 16) / 12 = 7.
      c.sprite("spr_elevator_rope"_sprite, 0, {end.centre().x - rope_size / 2, y + rope_start},
               {.yscale = (end.y - y - rope_start) / rope_size});
    }
    draw_self(c);
  }

  double length = 140;  // pixels of travel
  handle<elevator_platform> left_platform;
  handle<elevator_platform> right_platform;
  bool left_is_active = false;
  bool right_is_active = false;

 private:
  double min_height() const { return y + headroom; }
  double max_height() const { return min_height() + length; }
  double start_y() const { return y + height() + length / 2; }

  elevator_platform& hang_platform(world& w, double rope_x) const {
    return w.create<elevator_platform>({rope_x - elevator_platform::half_width, start_y()}, depth);
  }

  void balance(elevator_platform& left, elevator_platform& right) const {
    if (left_is_active) {
      tip(left, right);
    } else if (right_is_active) {
      tip(right, left);
    } else {
      for (elevator_platform* each : {&left, &right}) {
        // With no load both are halted where they are, and the clamp takes back whatever they ran
        // past the ends since the last balancing.
        each->stop_at(std::clamp(each->y, min_height(), max_height()));
      }
    }
  }

  void tip(elevator_platform& heavy, elevator_platform& light) const {
    heavy.vspeed = std::min(heavy.vspeed + speed_gain, max_speed);
    // The heavy side is stopped before its speed is copied, so at the bottom the light one gets 0
    // and halts in the same balancing.
    if (heavy.y >= max_height()) heavy.stop_at(max_height());
    light.vspeed = -heavy.vspeed;
    if (light.y <= min_height()) light.stop_at(min_height());
  }

  // The reel sounds for as long as the wheels turn.
  void show(world& w, sprite_id next) {
    // step() calls this every frame; without this test the loop would start over each time.
    if (sprite == next) return;
    sprite = next;
    // Going straight from one side to the other shows no stopped picture in between, so the old
    // loop has to end before a new one begins.
    w.audio.stop(reel);
    if (next != stopped) loop_sound(w, reel);
  }
};
QUORBEL_OBJECT(elevator);

}  // namespace quorbel
