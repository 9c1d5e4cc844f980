/*
 * Mushrooms that throw the hero on contact, and a sprout that turns into one. A touch sets the
 * hero's speed through set_speed_of, which gives each kind its axis and direction, and then bounce
 * shows the springing sprite, plays the sound and starts the timer that brings back the resting
 * sprite. The springing flag is true for exactly that time.
 */
#include "mechanics/mushroom.h"

#include "engine/kind.h"
#include "frame/globals.h"
#include "stage/hero_body.h"

namespace quorbel {
namespace {

constexpr double bounce_frames = 12;
constexpr double sprouting_frames = 120;

}  // namespace

void mushrooms::describe(kind<mushrooms>& k) { k.contact(&mushrooms::touch); }

void mushrooms::touch(world& w, hero_body& hero) {
  if (globals(w).gameover) return;
  // The speed is set before the check on springing, so contact during a bounce still throws the
  // hero. Only the launch and the sound wait for the next bounce.
  set_speed_of(hero);
  if (springing) return;
  launches::mushroom.begin(w, hero);
  bounce(w, audible::anywhere);
}

void mushrooms::bounce(world& w, audible where) {
  springing = true;
  play(bounce_sprite());
  play_launch_sound(w, *this, "snd_bounce"_sound, where);
  timers.set(rest_timer, bounce_frames);
}

// Whatever timer runs out is taken as the end of the bounce, so a kind that adds a timer of its
// own has to tell the two apart.
void mushrooms::on_timer(world& /*w*/, timer_id /*timer*/) {
  springing = false;
  play(type().sprite);
}

QUORBEL_OBJECT(mushrooms);

void upward_mushrooms::throw_up(world& w, instance& thing, double speed, audible where) {
  // Up is negative, so a speed of 9 gives a vspeed of -9. It is written on every call, while the
  // bounce starts only if none is running.
  thing.vspeed = -speed;
  if (!springing) bounce(w, where);
}

void upward_mushrooms::set_speed_of(hero_body& hero) const {
  // A strength above 0 replaces the usual launch speed, so the throw no longer depends on the
  // hero. Both results are negated to point up.
  hero.vspeed = strength > 0 ? -units(strength) : -launches::mushroom.speed_for(hero);
}

QUORBEL_OBJECT(upward_mushrooms);

struct mushroom_bottom : object<mushroom_bottom, upward_mushrooms> {
  static void describe(kind<mushroom_bottom>& k) {
    k.sprite("spr_mushroom_bottom"_sprite).sits(anchor::floor);
    k.setting("strength", &mushroom_bottom::strength, 0, 180);
  }
  sprite_id bounce_sprite() const override { return "spr_mushroom_bottom_springing"_sprite; }
};
QUORBEL_OBJECT(mushroom_bottom);

// It registers no strength setting, so the field stays at 0 and the throw is the usual one unless
// code sets it.
struct tall_mushroom : object<tall_mushroom, upward_mushrooms> {
  static void describe(kind<tall_mushroom>& k) {
    k.sprite("spr_tall_mushroom"_sprite).sits(anchor::floor);
  }
  sprite_id bounce_sprite() const override { return "spr_tall_mushroom_springing"_sprite; }
};
QUORBEL_OBJECT(tall_mushroom);

// The side mushrooms are named for the wall that they grow on.
struct mushroom_left : object<mushroom_left, mushrooms> {
  static void describe(kind<mushroom_left>& k) { k.sprite("spr_mushroom_left"_sprite); }
  sprite_id bounce_sprite() const override { return "spr_mushroom_left_springing"_sprite; }
  void set_speed_of(hero_body& hero) const override {
    // It grows on the left wall, so it throws to the right, which is positive; mushroom_right
    // negates the same speed.
    hero.hspeed = launches::mushroom.speed_for(hero);
  }
};
QUORBEL_OBJECT(mushroom_left);

struct mushroom_right : object<mushroom_right, mushrooms> {
  static void describe(kind<mushroom_right>& k) { k.sprite("spr_mushroom_right"_sprite); }
  sprite_id bounce_sprite() const override { return "spr_mushroom_right_springing"_sprite; }
  void set_speed_of(hero_body& hero) const override {
    hero.hspeed = -launches::mushroom.speed_for(hero);
  }
};
QUORBEL_OBJECT(mushroom_right);

// A sprout, which waits a while and then swells into a tall mushroom.
struct grow_shroom : object<grow_shroom> {
  enum : timer_id { grow_timer };

  static constexpr sprite_id growing = "spr_boss5_grow_shroom_grow"_sprite;

  static void describe(kind<grow_shroom>& k) {
    k.sprite("spr_boss5_grow_shroom"_sprite).sits(anchor::floor);
  }

  void create(world& /*w*/) override { timers.set(grow_timer, sprouting_frames); }
  void on_timer(world& /*w*/, timer_id /*timer*/) override { play(growing); }

  void step(world& w) override {
    // Without the sprite test, the last frame of the waiting sprite would end the sprout before
    // its 120 frames are up.
    if (sprite != growing || !on_last_frame()) return;
    w.create<tall_mushroom>(position(), depth + 1);
    w.remove(*this);
  }
};
QUORBEL_OBJECT(grow_shroom);

}  // namespace quorbel
