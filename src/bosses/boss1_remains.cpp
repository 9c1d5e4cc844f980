/*
 * Turns a beaten boss's body into a springboard, and makes a loose piece fall, blinking, until it
 * is out of view. The body runs one timer to its landing thud and another through each throw; a
 * touch does not wait for the thud, so it can throw the hero before it too.
 */
#include "bosses/boss1.h"
#include "bosses/boss_effects.h"
#include "frame/sounds.h"
#include "mechanics/launch.h"
#include "stage/feedback.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

constexpr sprite_id dead_left = "spr_boss1_dead_left"_sprite;
constexpr two_ways dead_looks{dead_left, "spr_boss1_dead_right"_sprite};
constexpr two_ways spring_looks{"spr_boss1_dead_left_spring"_sprite,
                                "spr_boss1_dead_right_spring"_sprite};

constexpr double settle_frames = 18.6;
constexpr double settle_shake = 1.6;
constexpr double spring_frames = 12;
constexpr double bounce_speed = units(72);

constexpr gravity remnant_fall{.pull = acceleration(2), .cap = units(22)};
constexpr double blink_start = 36;
constexpr double blink_frames = 3;

}  // namespace

void boss1_dead::describe(kind<boss1_dead>& k) {
  k.sprite(dead_left);
  k.contact(&boss1_dead::touch_hero);
}

void boss1_dead::create(world& /*w*/) {
  // Read once, while the sprite still tells the side: in a throw it is a spring look, and this
  // test would then call a left body a right one.
  left_ = sprite == dead_left;
  timers.set(settle_timer, settle_frames);
}

void boss1_dead::on_timer(world& w, timer_id timer) {
  if (timer == settle_timer) {
    shake_camera(w, settle_shake);
    play_sound(w, "snd_big_thud"_sound);
    landing_puffs(w, *this);
  } else {
    // The other timer set here is the spring's: back to the resting look on the same side, and
    // ready to throw again.
    sprite = dead_looks(left_);
    springing_ = false;
  }
}

// He is stopped in every frame of the touch, and thrown up once in twelve.
void boss1_dead::touch_hero(world& w, hero_body& hero) {
  hero.vspeed = 0;
  if (springing_) return;
  springing_ = true;
  hero.vspeed = -bounce_speed;
  hero.springing = true;
  hero.can_double_jump = true;
  play(spring_looks(left_));
  play_sound(w, "snd_bounce"_sound);
  play_rumble(w, rumble::spring);
  timers.set(spring_timer, spring_frames);
}

QUORBEL_OBJECT(boss1_dead);

void boss1_remnant::create(world& /*w*/) { timers.set(blink_timer, blink_start); }

void boss1_remnant::on_timer(world& /*w*/, timer_id /*timer*/) {
  // It flips at frames 36, 39, 42 and so on, since each flip sets the next.
  visible = !visible;
  timers.set(blink_timer, blink_frames);
}

void boss1_remnant::step(world& w) {
  remnant_fall.act_on(*this);
  // The blinking has no end of its own, so this is where a piece goes.
  if (below_view(w, *this)) w.remove(*this);
}

QUORBEL_OBJECT(boss1_remnant);

void boss1_glasses::describe(kind<boss1_glasses>& k) { k.sprite("spr_boss1_glasses_right"_sprite); }
QUORBEL_OBJECT(boss1_glasses);

void boss1_hat::describe(kind<boss1_hat>& k) { k.sprite("spr_boss1_hat_right"_sprite); }
QUORBEL_OBJECT(boss1_hat);

void boss1_shoe::describe(kind<boss1_shoe>& k) { k.sprite("spr_boss1_shoe_right"_sprite); }
QUORBEL_OBJECT(boss1_shoe);

}  // namespace quorbel
