/*
 * Drives a hazard that charges along a fixed height and is thrown up and back when it hits
 * something. rebound() swaps the direction and starts the stun timer; until that runs out, step()
 * only lets the donut fall back to its line, and further hits are ignored. The timer's end
 * restores the rolling picture, and the charge builds up again the other way.
 */
#include "enemies/conduct.h"
#include "frame/globals.h"
#include "hazards/dust.h"
#include "stage/feedback.h"
#include "stage/stage_rules.h"

namespace quorbel {

// Rolls along its line, ever faster, until it hits ground or another donut; reels; rolls back.
struct dodgy_donut : object<dodgy_donut, hazards> {
  enum : timer_id { stun_timer };

  static constexpr two_ways rolling{"spr_donut_left"_sprite, "spr_donut_right"_sprite};
  static constexpr double charge_speed = units(40);
  static constexpr double charge_gain = units(0.2);
  static constexpr double hard_gain = 2;
  static constexpr point rebound_speed{units(14), units(30)};
  static constexpr double stun_frames = 48;
  static constexpr double thud_shake = 0.6;

  static void describe(kind<dodgy_donut>& k) {
    k.sprite(rolling.left).sits(anchor::floor).setting("face_left", &dodgy_donut::face_left);
    k.contact(&dodgy_donut::touch_donut);
  }

  void create(world& /*w*/) override {
    start_y = y;
    sprite = rolling(face_left);
  }

  void on_timer(world& /*w*/, timer_id /*timer*/) override { sprite = rolling(face_left); }

  void step(world& w) override {
    keep_to_line();
    // The stun is tested twice because meet_ground() can start one. Without the second test the
    // charge would eat into the rebound speed in the same step.
    if (!stunned()) meet_ground(w);
    if (stunned()) return;
    // At the plain gain of 0.2 a step, reaching 40 from rest takes 200 steps.
    hspeed =
        approach(hspeed, toward(!face_left, charge_speed), charge_gain * hard_factor(w, hard_gain));
  }

  bool stunned() const { return timers.running(stun_timer); }

  void keep_to_line() {
    if (y < start_y) gravity{}.act_on(*this);
    // A rolling donut sits exactly at start_y, so it leaves here before halt() can cancel its
    // charge.
    if (y <= start_y) return;
    y = start_y;
    halt();
  }

  void meet_ground(world& w) {
    const box edges = bounds();
    // Looks one step of travel ahead, at the top and bottom corners of that side.
    const auto ground_at = [&](int side) {
      return w.solid_at(side + hspeed, edges.top) || w.solid_at(side + hspeed, edges.bottom);
    };
    if (ground_at(edges.left)) return rebound(w, true);
    if (ground_at(edges.right)) rebound(w, false);
  }

  void touch_donut(world& w, dodgy_donut& other) {
    if (!stunned()) rebound(w, other.x < x);
  }

  void rebound(world& w, bool hit_on_left) {
    if (on_screen(w, *this)) {
      shake_camera(w, thud_shake);
      play_sound(w, "snd_thud"_sound);
    }
    face_left = hit_on_left;
    // The minus sends it away from the side that was hit: a hit on the left gives +14 units
    // across.
    hspeed = -toward(hit_on_left, rebound_speed.x);
    vspeed = -rebound_speed.y;
    sprite = "spr_donut_bounce"_sprite;
    send_puff(w, puff_corner({hit_on_left ? x : x + width(), centre().y}), {},
              {.depth = depth - 1});
    timers.set(stun_timer, stun_frames);
  }

  bool face_left = true;  // the side that it rolls away from
  double start_y = 0;
};
QUORBEL_OBJECT(dodgy_donut);

}  // namespace quorbel
