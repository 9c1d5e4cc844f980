/*
 * Drives a jump cycle: rest, crouch, stretch, launch, land, rest again. Timers carry it from the
 * crouch to the launch, step() applies gravity and notices the landing, and end_jump() arms the
 * next rest, so the cycle continues only through a landing.
 */
#include "enemies/hopper.h"
#include "frame/globals.h"
#include "hazards/dust.h"
#include "stage/feedback.h"

namespace quorbel {

// Crouches and leaps high, again and again, on the spot.
struct pizza_punk : object<pizza_punk, hopper> {
  enum : timer_id { rest_timer, stretch_timer, launch_timer };

  static constexpr sprite_id idle = "spr_pizza_idle"_sprite;
  static constexpr double leap_speed = units(80);
  static constexpr double frames_to_stretch = 20.4;
  static constexpr double frames_to_launch = 24;
  static constexpr double rest_frames = 30;
  static constexpr double hard_rest_frames = 6;
  static constexpr double dust_reach = 16;

  static void describe(kind<pizza_punk>& k) {
    k.sprite(idle);
    k.setting("straight_up", &pizza_punk::straight_up);
    k.setting("splash", &pizza_punk::splash);
    k.setting("delay", &pizza_punk::delay, 0, 60);
  }

  void create(world& w) override {
    hopper::create(w);
    // A delay of 2 puts the first crouch at 3 seconds.
    timers.set(rest_timer, seconds(1 + delay));
  }

  void on_timer(world& /*w*/, timer_id timer) override {
    if (timer == rest_timer) {
      hopping = true;
      play("spr_pizza_crouch"_sprite);
      timers.set(stretch_timer, frames_to_stretch);
      // Both timers start together: the stretch shows at 20.4 frames and the leap follows 3.6
      // frames later.
      timers.set(launch_timer, frames_to_launch);
    } else if (timer == stretch_timer) {
      play("spr_pizza_jump"_sprite);
    } else {
      vspeed = -leap_speed;
      if (!straight_up) hspeed = stride;
    }
  }

  void step(world& w) override {
    const bool in_ground = w.solid_at(bounds().left, bounds().bottom);
    if (!on_ground) gravity{}.act_on(*this);
    // lands() stands before hopping so that it is called on every step; hopping then keeps a
    // landing outside a jump from restarting the rest.
    if (lands(hold_at_start_height() || in_ground) && hopping) end_jump(w);
    if (sprite != idle) hold_last_frame();
  }

  void end_jump(world& w) {
    hopping = false;
    play(idle);
    // Armed before the screen test, so it goes on jumping unseen and unheard.
    timers.set(rest_timer, globals(w).hard_mode ? hard_rest_frames : rest_frames);
    if (!on_screen(w, *this)) return;
    rumble_from(w, *this, sided_rumble::small_thud);
    play_sound(w, splash ? "snd_splash"_sound : "snd_thud"_sound);
    if (splash) return raise_dust(w, *this, centre().y);
    for (const double across : {-dust_reach, dust_reach}) {
      send_puff(w, puff_corner({centre().x, y + height()}), {across, -dust_reach},
                {small_puffs.sprite, depth - 1});
    }
  }

  bool straight_up = true;
  bool splash = false;
  double delay = 0;  // seconds
};
QUORBEL_OBJECT(pizza_punk);

}  // namespace quorbel
