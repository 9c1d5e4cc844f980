/*
 * Idles or wanders until a regular look-out finds the hero near, then hops and chases him until it
 * gives up, sinks or is knocked out. Repeating timers look out, review the chase and float hearts,
 * while others end the hop and the skid. The pose controls the charge: speed_up() works only in
 * the running pose, so show() with that pose is what sets it off. Contact with quicksand only
 * leaves a note, which the next step() acts on.
 */
#include "enemies/charger.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "enemies/exclamation.h"
#include "enemies/ledge_walker.h"
#include "enemies/sick_sundae.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "hazards/dust.h"
#include "hazards/quicksand_area.h"
#include "mechanics/crates.h"
#include "mechanics/flipper.h"
#include "stage/effects.h"
#include "stage/hero_body.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

// Spotting.
constexpr double look_period = 6;
constexpr double spotting_band = 64;
constexpr double spotting_hop = units(20);
constexpr double frames_to_set_off = 18;
constexpr double sign_rise = 28;
constexpr double sign_frames = 23;

// The pursuit.
constexpr double review_period = 24;
constexpr double wide_range = 300;
constexpr double wide_band = 120;
// Reviews out of range, counted over the whole chase: the sixth, at 24 frames apiece, ends it.
constexpr int patience = 5;
constexpr double heart_period = 18;
constexpr int heart_width = 10;
constexpr double skid_frames = 42;
constexpr double dust_reach = 32;

constexpr double walk_speed = units(4);
constexpr double hard_pace = 1.5;
constexpr double charge_gain = acceleration(0.6);
constexpr double skid_loss = acceleration(0.4);
constexpr double speed_after_stun = units(20);
constexpr double sinking_speed = units(3);
constexpr double knock_out_speed = units(50);

constexpr sprite_id dirt = "spr_puff_dirt"_sprite;

}  // namespace

void charger::describe(kind<charger>& k) {
  k.sits(anchor::floor);
  k.setting("wait", &charger::wait);
  k.setting("can_give_up", &charger::can_give_up);
  k.setting("face_left", &charger::face_left);
  k.contact(&charger::touch_hazard).contact(&charger::touch_crate);
  k.contact(&charger::touch_quicksand).contact(&charger::touch_flipper);
}

void charger::create(world& w) {
  charge_speed_ *= hard_factor(w, hard_pace);
  wander_ = !wait;
  show(wander_ ? pose::wandering : pose::idle, true);
  timers.set(look_timer, look_period);
  timers.set(pursuit_timer, review_period);
  timers.set(heart_timer, heart_period);
}

void charger::on_timer(world& w, timer_id timer) {
  // Once knocked out it needs only the look-out, which removes it when it is off the screen.
  if (dead && timer != look_timer) return;
  switch (timer) {
    case look_timer: return look_out(w);
    case set_off_timer: return show(pose::running, looks_left_);
    case pursuit_timer: return review_pursuit(w);
    case skid_timer: return show(pose::running, face_left);
    case heart_timer: return float_heart(w);
    default: return come_round();
  }
}

void charger::step(world& w) {
  fall(w);
  if (timers.running(skid_timer)) hspeed = approach(hspeed, 0, skid_loss);
  // A knocked-out charger goes when it has dropped below the view, a live one only when it is lost
  // outside the room.
  if (dead ? below_view(w, *this) : lost_outside_room(w, *this, /*falls=*/true)) w.remove(*this);
  if (dead || removed()) return;
  settle_in_quicksand(w);
  if (wander_) wander_on(w);
  if (charging) speed_up();
  keep_footing(w);
}

void charger::end_step(world& /*w*/) { stop_if_blocked(); }

void charger::show(pose what, bool left) {
  pose_ = what;
  looks_left_ = left;
  const charger_looks& own = looks();
  sprite = (what == pose::idle      ? own.idle
            : what == pose::running ? own.running
                                    : own.wandering)(left);
}

void charger::sound(world& w, sound_id effect) const {
  // on_screen_ is renewed only at each look-out, so it can be up to 6 frames old.
  if (on_screen_) play_sound(w, effect);
}

bool charger::within(const hero_body& hero, double across, double beyond) const {
  // Sideways the distance is from the middle, but up and down it is from the edges. With y 200,
  // height 40 and a band of 64, the hero's y must lie between 136 and 304.
  return std::abs(hero.x - centre().x) < across && hero.y > y - beyond &&
         hero.y < y + height() + beyond;
}

void charger::look_out(world& w) {
  timers.set(look_timer, look_period);
  on_screen_ = on_screen(w, *this);
  if (dead && !on_screen_) w.remove(*this);
  if (dead || !on_screen_) return;
  going_left_ = looks_left_;
  // The first look on screen only marks that it has looked, so the hero is spotted 6 frames later
  // at the earliest.
  if (!std::exchange(has_looked_, true) || charging) return;
  const auto* hero = w.first<hero_body>();
  if (hero != nullptr && within(*hero, range, spotting_band)) spot(w, *hero);
}

void charger::spot(world& w, const hero_body& hero) {
  charging = true;
  wander_ = wait = false;
  // The idle pose holds back speed_up() during the hop, until set_off_timer shows it running the
  // same way.
  show(pose::idle, hero.x <= centre().x);
  exclaim(w, *this, looks_left_, sign_rise, sign_frames);
  play_sound(w, "snd_hey"_sound);
  hspeed = 0;
  vspeed = -spotting_hop;
  timers.set(set_off_timer, frames_to_set_off);
}

void charger::review_pursuit(world& w) {
  timers.set(pursuit_timer, review_period);
  const auto* hero = w.first<hero_body>();
  if (!charging || hero == nullptr) return;
  // One that can't give up skips the distance test and keeps turning after the hero however far he
  // gets.
  if (!can_give_up || within(*hero, wide_range, wide_band)) {
    const bool got_past = going_left_ ? hero->x > centre().x : hero->x < centre().x;
    // The hero is now behind the direction it was going, so it brakes and turns round.
    if (got_past) skid(w, !going_left_);
  } else if (++give_up_ > patience) {
    charging = false;
    wander_ = true;
    hspeed = 0;
    give_up_ = 0;
  }
}

void charger::skid(world& w, bool to_left) {
  going_left_ = face_left = to_left;
  if (std::abs(hspeed) > brisk) {
    send_puff(w, puff_corner({centre().x, y + height()}),
              {toward(to_left, dust_reach), -dust_reach},
              {.sprite = dirt, .shape = curve::quad_out});
    sound(w, "snd_skid"_sound);
  }
  // Idle again, it can't speed up while step() wears its old speed down; skid_timer then sets it
  // running the new way.
  show(pose::idle, to_left);
  timers.set(skid_timer, skid_frames);
}

void charger::float_heart(world& w) {
  timers.set(heart_timer, heart_period);
  if (!charging) return;
  // Leaving out the heart's width keeps it over the body: a charger 50 wide gives 0 to 40.
  const int across = w.whimsy.between(0, round_nearest(width()) - heart_width);
  w.create<floating_heart>({x + across, y}, front_depth);
}

void charger::come_round() {
  show(pose::running, pose_ == pose::idle && looks_left_);
  hspeed = toward(looks_left_, speed_after_stun);
}

void charger::fall(const world& w) {
  if (hangs_in_air(w)) return;
  if (in_quicksand_) {
    vspeed = sinking_speed;
  } else {
    gravity{}.light_in(w, theme::space).act_on(*this);
  }
}

void charger::settle_in_quicksand(world& w) {
  if (touched_quicksand_ && !in_quicksand_) {
    raise_dust(w, *this, quicksand_y_, {dirt});
    halt();
    // With a top speed of 0, speed_up() can no longer drive it forward.
    charge_speed_ = 0;
  }
  // The note lasts for one step, so the contact has to renew it each frame or the charger counts
  // as out of the sand.
  in_quicksand_ = std::exchange(touched_quicksand_, false);
}

void charger::wander_on(const world& w) {
  if (hspeed != 0) show(pose::wandering, hspeed < 0);
  if (at_end_of_ledge(w, *this, face_left)) {
    face_left = !face_left;
    show(pose::wandering, face_left);
  }
  // It doesn't push on towards a side that has just blocked it.
  if (blocked_side_ != toward(face_left, 1)) hspeed = toward(face_left, walk_speed);
}

void charger::speed_up() {
  if (pose_ != pose::running || timers.running(stun_timer) || timers.running(skid_timer)) return;
  // Speed along the way it looks. Facing left but still moving right at 3, this is -3, so the gain
  // first brakes it and then builds up the charge, never past charge_speed_.
  const double onward = toward(looks_left_, hspeed);
  hspeed = toward(looks_left_, std::min(onward + charge_gain, charge_speed_));
}

void charger::knock_out(world& w) {
  // Later contacts must not throw it up again or turn its flight round.
  if (std::exchange(dead, true)) return;
  depth = front_depth;
  hspeed = -hspeed;
  vspeed = -knock_out_speed;
  sound(w, "snd_boss_hurt"_sound);
  // Chosen after hspeed is reversed, so the look matches the way it flies.
  sprite = looks().knocked_out(hspeed < 0);
}

void charger::touch_hazard(world& w, hazards& other) {
  if (is<sick_sundae>(other)) return;
  // In quicksand it isn't thrown into the air but goes at once.
  if (!in_quicksand_) return knock_out(w);
  sound(w, "snd_boss_hurt"_sound);
  w.remove(*this);
}

void charger::touch_crate(world& w, huge_crate& /*crate*/) { knock_out(w); }

void charger::touch_quicksand(world& /*w*/, quicksand_area& /*sand*/) {
  touched_quicksand_ = true;
  // Kept for the dust, which settle_in_quicksand() raises at this height on the first touch.
  quicksand_y_ = y;
}

void charger::touch_flipper(world& w, flippers& flipper) {
  if (flipper.ready_for(*this)) flipper.fling(w, *this);
}

QUORBEL_OBJECT(charger);

}  // namespace quorbel
