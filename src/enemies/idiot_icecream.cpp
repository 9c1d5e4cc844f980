/*
 * Runs a ledge hopper that sometimes stops to toss its scoop up and catch it. The flag `shooting`
 * splits the two courses: land() draws it, and while it is set he is held in place and the timers
 * lead through charge(), throw_scoop(), drop_scoop() and catch_scoop(). The catch clears it and
 * books the next hop. The scoop is an object of its own, moved by tweens and reached through a
 * handle.
 */
#include "enemies/hopper.h"
#include "frame/sounds.h"
#include "mechanics/spare_settings.h"

namespace quorbel {

struct idiot_icecream_scoop : object<idiot_icecream_scoop, hazards> {
  static constexpr two_ways flying{"spr_idiot_icecream_scoop_left"_sprite,
                                   "spr_idiot_icecream_scoop_right"_sprite};

  static void describe(kind<idiot_icecream_scoop>& k) { k.sprite(flying.left); }
  // throw_scoop() spins the scoop; its mask is kept from turning along.
  void create(world& /*w*/) override { mask_turns = false; }
};
QUORBEL_OBJECT(idiot_icecream_scoop);

// Hops along a ledge. After each hop he may, on a whim, throw his scoop in the air instead.
struct idiot_icecream : object<idiot_icecream, hopper>, spare_settings {
  enum : timer_id { hop_timer, idle_timer, charge_timer, throw_timer, drop_timer, catch_timer };

  static constexpr two_ways idle{"spr_idiot_icecream_idle_left"_sprite,
                                 "spr_idiot_icecream_idle_right"_sprite};
  static constexpr two_ways in_air{"spr_idiot_icecream_hop_left"_sprite,
                                   "spr_idiot_icecream_hop_right"_sprite};
  static constexpr two_ways squatting{"spr_idiot_icecream_ground_left"_sprite,
                                      "spr_idiot_icecream_ground_right"_sprite};
  static constexpr two_ways charging{"spr_idiot_icecream_charge_left"_sprite,
                                     "spr_idiot_icecream_charge_right"_sprite};
  static constexpr double hop_speed = units(40);
  static constexpr int probe_reach = 10;
  static constexpr double squat_frames = 6;
  static constexpr double pause_frames = 36;
  static constexpr double charge_frames = 54;
  static constexpr point scoop_seat{21, 28};
  static constexpr double throw_height = 96;
  static constexpr double flight_frames = 24;  // each way
  static constexpr double frames_to_drop = 24.6;
  static constexpr double scoop_spin = 720;

  static void describe(kind<idiot_icecream>& k) { spare_flag(k.sprite(idle.right), "sleeping"); }

  // He opens with a hop on the spot and a throw.
  void create(world& w) override {
    hopper::create(w);
    hop(in_air(left), hop_speed);
    timers.set(idle_timer, squat_frames + pause_frames);
    // The charge begins at frame 6 and lasts 54, so the first throw comes at frame 60.
    timers.set(charge_timer, squat_frames);
  }

  void on_timer(world& w, timer_id timer) override {
    switch (timer) {
      case hop_timer: return hop(in_air(left), hop_speed);
      case idle_timer: return play(idle(left));
      case charge_timer: return charge();
      case throw_timer: return throw_scoop(w);
      case drop_timer: return drop_scoop(w);
      default: return catch_scoop(w);
    }
  }

  void step(world& w) override {
    const bool down = hold_at_start_height();
    if (!on_ground && !down) gravity{}.light_in(w, theme::sea).act_on(*this);
    // During a throw a footing is not passed to lands(), so a landing that falls in that time is
    // reported only after catch_scoop() clears the flag.
    const bool landing_put_off = down && shooting;
    if (!landing_put_off && lands(down)) land(w);
    turn_at_end_of_ledge(w, probe_reach, probe_reach);
    if (in_air.has(sprite)) hold_last_frame();
  }

  void end_step(world& /*w*/) override {
    // Repeats the check from step(), in case he has sunk below his start since.
    hold_at_start_height();
    // This is what turns the opening hop into one on the spot, although hop() gave it a stride.
    if (shooting) hspeed = 0;
  }

  void land(world& w) {
    play_sound_if_on_screen(w, *this, "snd_thud"_sound);
    // turn_at_end_of_ledge() can also cause a landing without a hop; that one makes the sound but
    // leaves the timers alone.
    if (!hopping) return;
    hopping = false;
    squat();
    shooting = w.luck.one_in(2);
    // Either way the wait is 36 frames, of which squat() takes the first 6.
    timers.set(shooting ? charge_timer : hop_timer, pause_frames);
  }

  void squat() {
    play(squatting(left));
    timers.set(idle_timer, squat_frames);
  }

  void charge() {
    play(charging(left));
    timers.set(throw_timer, charge_frames);
  }

  void throw_scoop(world& w) {
    sprite = "spr_idiot_icecream_shoot"_sprite;
    play_sound_if_on_screen(w, *this, "snd_shoot_sausage"_sound);
    auto& thrown = w.create<idiot_icecream_scoop>(position() + scoop_seat, depth);
    thrown.sprite = idiot_icecream_scoop::flying(left);
    // The rise takes 24 frames and the drop is booked at 24.6, so the upward move is over before
    // the downward one starts. The spin covers both, 48 frames.
    w.tweens.move_by(thrown, {0, -throw_height}, flight_frames, curve::quad_out);
    w.tweens.turn_to(thrown, toward(left, scoop_spin), 2 * flight_frames, curve::quad_in_out);
    scoop = thrown;
    timers.set(drop_timer, frames_to_drop);
  }

  void drop_scoop(world& w) {
    // The scoop may be gone by now. The catch is booked all the same, or he would stay stuck in
    // the throw.
    if (const auto* thrown = w.get(scoop)) {
      w.tweens.move_by(*thrown, {0, throw_height}, flight_frames, curve::quad_in);
    }
    timers.set(catch_timer, flight_frames);
  }

  void catch_scoop(world& w) {
    w.remove(scoop);
    play_sound_if_on_screen(w, *this, "snd_small_thud"_sound);
    shooting = false;
    squat();
    timers.set(hop_timer, pause_frames);
  }

  // Starts as true because he opens with a throw.
  bool shooting = true;
  handle<idiot_icecream_scoop> scoop;
};
QUORBEL_OBJECT(idiot_icecream);

}  // namespace quorbel
