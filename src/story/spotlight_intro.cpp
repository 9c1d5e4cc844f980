/*
 * Plays a short scripted intro in which spotlight_intro is the director and the other objects act
 * out their parts. Its timers allow skipping at frame 30, create the two lights at 180 and wake
 * the sleeper at 360. From there the sleeper runs himself, his animation frames setting off the
 * sounds and then the leap, until step sees him below the view and starts the ending. Several
 * objects use their current sprite as their state, so changing a sprite elsewhere also changes
 * what their step does. Both the full ending and a skip reach the title through room_timer.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/layers.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "screens/screen_cameras.h"
#include "stage/effects.h"
#include "stage/puff.h"

namespace quorbel {

// A big "Z" that rises slowly over the sleeper and is gone.
struct big_snooze_z : object<big_snooze_z> {
  static void describe(kind<big_snooze_z>& k) { k.sprite("spr_big_snooze_z"_sprite); }

  void create(world& w) override {
    // The rise and the timer share one length, so the letter is removed just as it reaches 96
    // above its start.
    w.tweens.move_by(*this, {0, -rise}, life);
    timers.set(end_timer, life);
  }
  void on_timer(world& w, timer_id /*timer*/) override { w.remove(*this); }

  enum : timer_id { end_timer };
  static constexpr double rise = 96;
  static constexpr int life = 156;
};
QUORBEL_OBJECT(big_snooze_z);

// A mote in the light. Those made one after another circle in opposite phases, and the farther
// from the middle, the fainter.
class spotlight_dust : public object<spotlight_dust> {
 public:
  static void describe(kind<spotlight_dust>& k) { k.sprite("spr_dust"_sprite); }

  void create(world& w) override {
    up_ = w.count<spotlight_dust>() % 2 == 1;
    // The look timer is not set again, so a mote's faintness is fixed at frame 6 and stays as it
    // is when the leap scatters the motes.
    timers.set(look_timer, 6);
    timers.set(hover_timer, 1);
  }

  void on_timer(world& w, timer_id timer) override {
    switch (timer) {
      case look_timer: fade_by_distance(w); break;
      case hover_timer:
        // Two calls here and two from second_half_timer make one closed diamond of 120 frames.
        // With up_ true the legs are (-8, -8), (-8, 8), then, with up_ flipped, (8, 8), (8, -8),
        // which add up to zero. Without the flip the mote would drift 16 to the left every 60
        // frames.
        step_diamond(w, up_ ? point{-reach, -reach} : point{reach, reach});
        timers.set(second_half_timer, half_turn);
        timers.set(hover_timer, 2 * half_turn);
        break;
      default: step_diamond(w, up_ ? point{-reach, reach} : point{reach, -reach}); up_ = !up_;
    }
  }

  void draw(const world& /*w*/, canvas& c) const override {
    if (!hide) draw_self(c);
  }

  bool hide = false;

 private:
  enum : timer_id { look_timer, hover_timer, second_half_timer };

  static constexpr double reach = 8;
  static constexpr int half_turn = 30;

  void step_diamond(world& w, point by) const {
    w.tweens.move_by(*this, by, half_turn, curve::quad_in_out);
  }

  void fade_by_distance(const world& w) {
    // Distance is taken from the middle of the screen, not from the sleeper. A mote made 190 to
    // the right of him, who lies 68 left of the middle, is about 122 off and gets spr_dust3;
    // within 80 the first sprite stays.
    const double off = std::abs(x - globals(w).screen_width / 2.0);
    if (off > 200) {
      sprite = "spr_dust5"_sprite;
    } else if (off > 160) {
      sprite = "spr_dust4"_sprite;
    } else if (off > 120) {
      sprite = "spr_dust3"_sprite;
    } else if (off > 80) {
      sprite = "spr_dust2"_sprite;
    }
  }

  bool up_ = false;
};
QUORBEL_OBJECT(spotlight_dust);

// The pool of shadow under the sleeper, which shrinks away when he leaps.
struct intro_shadow : object<intro_shadow> {
  static void describe(kind<intro_shadow>& k) { k.sprite("spr_intro_shadow"_sprite); }
  void step(world& w) override {
    // The sprite check matters, because the ordinary shadow may reach its last frame too and must
    // stay.
    if (sprite == "spr_shadow_shrink"_sprite && on_last_frame()) w.remove(*this);
  }
};
QUORBEL_OBJECT(intro_shadow);

// The hero asleep on the stage: he snores under big Zs until he is lit and woken, then blinks,
// yawns, stretches, leaps and drops out of the bottom of the view.
class sleeping_pibbet : public object<sleeping_pibbet> {
 public:
  static void describe(kind<sleeping_pibbet>& k) { k.sprite("spr_sleeping_pibbet_hidden"_sprite); }

  void create(world& w) override {
    snooze(w);
    timers.set(snooze_timer, snooze_period);
  }

  void on_timer(world& w, timer_id timer) override {
    if (timer == snooze_timer) {
      // Once wake_up has changed the sprite the timer still repeats but makes no more snores. The
      // frames given to successive letters run 0, 4, 8 and so on, and stop at 22; the letter made
      // at creation keeps its default frame.
      if (sprite == asleep || sprite == hidden) {
        snooze(w).frame = z_count;
        z_count = std::min(z_count + 4, 22);
      }
      timers.set(snooze_timer, snooze_period);
    } else if (timer == fall_timer) {
      // The fall begins 24 frames after the leap, 6 after the 18-frame rise has ended, so he hangs
      // for a moment at the top. The woosh follows 6 frames into the fall.
      fall = true;
      timers.set(woosh_timer, 6);
    } else {
      play_sound(w, "snd_woosh"_sound);
    }
  }

  void wake_up(world& w) {
    play("spr_sleeping_pibbet_wake_up"_sprite);
    play_sound(w, "snd_pibbet_voice_a"_sound);
  }

  void step(world& w) override {
    if (sprite == "spr_sleeping_pibbet_wake_up"_sprite) wake(w, static_cast<int>(frame));
    // The speed grows on each frame of the fall and is held at units(128).
    if (fall) vspeed = std::min(units(128), vspeed + units(6));
  }

  int z_count = 0;
  bool fall = false;

 private:
  enum : timer_id { snooze_timer, fall_timer, woosh_timer };

  static constexpr sprite_id asleep = "spr_sleeping_pibbet_sleep"_sprite;
  static constexpr sprite_id hidden = "spr_sleeping_pibbet_hidden"_sprite;
  static constexpr int snooze_period = 78;

  instance& snooze(world& w) {
    play_sound(w, "snd_snore"_sound);
    return w.create<big_snooze_z>({x + width() / 2 - 24, y + 24}, -4);
  }

  // Called on every step of the waking animation, so a cue's frame can be seen many times or be
  // stepped over. Testing with >= catches a skipped frame, and the flags let each sound play once.
  // leap needs no flag: it changes the sprite, and step then stops calling this.
  void wake(world& w, int at) {
    const auto once = [&](bool& done, sound_id sound) {
      if (!std::exchange(done, true)) play_sound(w, sound);
    };
    if (at >= 9) once(blink_1, "snd_blink"_sound);
    if (at >= 20) once(blink_2, "snd_blink"_sound);
    if (at >= 29) once(yawned, "snd_yawn"_sound);
    if (at >= 43) once(stretch, "snd_stretch"_sound);
    if (at >= 51) leap(w);
  }

  void leap(world& w) {
    w.audio.stop("snd_stretch"_sound);
    play_sound(w, "snd_jump"_sound);
    const point feet{x + width() / 2 - 8 - 32, y + width() / 2 - 8};
    const puff_style small{.sprite = "spr_puff_small"_sprite, .depth = layers::effects};
    send_puff(w, feet, {-64, -64}, small);
    send_puff(w, feet + point{64, 0}, {64, -64}, small);
    play("spr_sleeping_pibbet_jump"_sprite);
    w.tweens.move_by(*this, {0, -96}, 18, curve::quad_out);
    const double middle = x + width() / 2;
    for (const spotlight_dust& mote : w.all<spotlight_dust>()) {
      // Motes are thrown outwards, away from his middle line; one exactly on the line goes left.
      w.tweens.move_by(mote, {mote.x > middle ? 96.0 : -96.0, -36}, 36, curve::back_out);
    }
    if (instance* shadow = w.first<intro_shadow>()) shadow->play("spr_shadow_shrink"_sprite);
    timers.set(fall_timer, 24);
  }

  bool blink_1 = false;
  bool blink_2 = false;
  bool yawned = false;
  bool stretch = false;
};
QUORBEL_OBJECT(sleeping_pibbet);

// The two lights: each flickers on with a flash, and goes out when it is told to.
class spotlights : public object<spotlights> {
 public:
  void step(world& w) override {
    // The sprite moves from opening to lit to closing, and each change ends the test that caused
    // it, so switch_on runs once. A derived light must set all three sprites in create, and
    // opening must match the sprite it is described with, or it never comes on.
    if (sprite == opening && frame >= 3) switch_on(w);
    if (sprite == closing && frame >= 5) w.remove(*this);
  }

  void go_out() { play(closing); }

 protected:
  virtual void switch_on(world& w) {
    w.create<white_flash>(position(), -3);
    play(lit);
  }

  sprite_id opening;
  sprite_id lit;
  sprite_id closing;
};
QUORBEL_OBJECT(spotlights);

// The pool of light on the floor, which shows the sleeper and his shadow.
struct spotlight_bottom : object<spotlight_bottom, spotlights> {
  static void describe(kind<spotlight_bottom>& k) { k.sprite("spr_spotlight_bottom_open"_sprite); }

  void create(world& w) override {
    opening = "spr_spotlight_bottom_open"_sprite;
    lit = "spr_spotlight_bottom_on"_sprite;
    closing = "spr_spotlight_bottom_close"_sprite;
    // The sleeper is shown as soon as this light is created, while it is still opening, and not
    // when it reaches its lit sprite.
    if (instance* sleeper = w.first<sleeping_pibbet>()) {
      sleeper->sprite = "spr_sleeping_pibbet_sleep"_sprite;
      w.create<intro_shadow>(sleeper->position() + point{26, 132}, layers::instances);
    }
  }
};
QUORBEL_OBJECT(spotlight_bottom);

// The beam from above. When it comes on, dust hangs in it.
class spotlight : public object<spotlight, spotlights> {
 public:
  static void describe(kind<spotlight>& k) { k.sprite("spr_spotlight_open"_sprite); }

  void create(world& w) override {
    opening = "spr_spotlight_open"_sprite;
    lit = "spr_spotlight_on"_sprite;
    closing = "spr_spotlight_close"_sprite;
    play_sound(w, "snd_spotlight"_sound);
  }

 private:
  void switch_on(world& w) override {
    // The base call gives the flash and the lit sprite, and it comes first so that the beam still
    // lights when there is no sleeper to hang the dust around.
    spotlights::switch_on(w);
    const instance* sleeper = w.first<sleeping_pibbet>();
    if (sleeper == nullptr) return;
    static constexpr point motes[] = {{-36, -18}, {-38, 68}, {-48, 102}, {8, 34},
                                      {6, 110},   {48, 74},  {82, 38},   {106, 98},
                                      {120, 10},  {166, 6},  {177, 62},  {190, 74}};
    for (const point offset : motes) w.create<spotlight_dust>(sleeper->position() + offset, -3);
  }
};
QUORBEL_OBJECT(spotlight);

// An intro that no screen leads to: the hero asleep in the dark is lit up, wakes and leaps out of
// sight, the lights go out and the title follows. A key or the first pad's button skips it.
class spotlight_intro : public object<spotlight_intro> {
 public:
  void create(world& w) override {
    const game_globals& g = globals(w);
    w.create<title_camera>({g.screen_width / 2.0, g.screen_height / 2.0}, 0);
    dude_ = w.create<sleeping_pibbet>({g.screen_width / 2.0 - 68, g.screen_height / 2.0 - 80},
                                      layers::instances);
    timers.set(skip_timer, 30);
    timers.set(lights_timer, 180);
    timers.set(wake_timer, 360);
  }

  void on_timer(world& w, timer_id timer) override {
    switch (timer) {
      case skip_timer: can_skip = true; break;
      case lights_timer: light_up(w); break;
      case wake_timer:
        if (auto* sleeper = w.get(dude_)) sleeper->wake_up(w);
        break;
      case dark_timer: lights_out(w); break;
      default: w.go_to_room("Title");
    }
  }

  void step(world& w) override {
    if (w.input.any_key_pressed() || w.input.pressed(0, pad_button::face1)) skip_spotlight_intro(w);
    const sleeping_pibbet* sleeper = w.get(dude_);
    if (sleeper == nullptr || sleeper->y <= globals(w).screen_height) return;
    // Removing him empties the handle's target, so the test above returns from the next frame on.
    // Otherwise the dark timer would be set back to 48 each frame and never run out.
    w.remove(dude_);
    timers.set(dark_timer, 48);
  }

  // Once it may be skipped, and once only.
  void skip_spotlight_intro(world& w) {
    // A press before frame 30 is dropped, not remembered. Clearing the flag keeps further presses
    // from restarting the click and the 30-frame wait.
    if (!std::exchange(can_skip, false)) return;
    w.audio.stop_all();
    play_sound(w, "snd_ui_click"_sound);
    timers.set(room_timer, 30);
  }

  bool can_skip = false;

 private:
  enum : timer_id { skip_timer, lights_timer, wake_timer, dark_timer, room_timer };

  void light_up(world& w) {
    const game_globals& g = globals(w);
    const instance* sleeper = w.get(dude_);
    // Both branches agree while he lies where create put him: his y is half the height less 80,
    // and adding 122 gives half the height plus 42.
    const double floor = sleeper != nullptr ? sleeper->y + 122 : g.screen_height / 2.0 + 42;
    w.create<spotlight_bottom>({g.screen_width / 2.0 - 86, floor}, layers::back_instances);
    auto& beam = w.create<spotlight>({g.screen_width / 2.0 - 86, -1}, layers::back_instances);
    // Stretches the beam to end at the top of the pool. With a screen height of 720 it is 403 tall
    // and starts at -1, so it ends at 402, which is 360 + 42.
    beam.yscale = (g.screen_height / 2.0 + 43) / beam.height();
  }

  void lights_out(world& w) {
    play_sound(w, "snd_spotlight_off"_sound);
    // The motes are hidden rather than removed, so they vanish at once while the two lights play
    // their closing sprites.
    for (spotlight_dust& mote : w.all<spotlight_dust>()) mote.hide = true;
    if (auto* beam = w.first<spotlight>()) beam->go_out();
    if (auto* pool = w.first<spotlight_bottom>()) pool->go_out();
    timers.set(room_timer, 72);
  }

  handle<sleeping_pibbet> dude_;
};
QUORBEL_OBJECT(spotlight_intro);

}  // namespace quorbel
