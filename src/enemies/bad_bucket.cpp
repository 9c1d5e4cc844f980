/*
 * Defines a walker that shoots and the legs it throws. fire() makes two legs at one spot and gives
 * each its look and first speed; from then on a leg steers itself, reading its direction from its
 * sprite. The hard-mode changes to pace and shooting are made in create(), before the base class
 * sets itself up.
 */
#include "enemies/ledge_walker.h"
#include "enemies/projectile.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "mechanics/spare_settings.h"
#include "stage/stage_rules.h"

namespace quorbel {

// Arcs through platforms and crates, and bursts on ground and walls.
struct chicken_leg : object<chicken_leg, projectile> {
  static constexpr two_ways flying{"spr_chicken_leg_left"_sprite, "spr_chicken_leg_right"_sprite};
  static constexpr double drift = units(8);

  static void describe(kind<chicken_leg>& k) { k.sprite(flying.left); }

  void step(world& w) override {
    // Looks ahead by this frame's speed, down and then sideways, so the leg bursts on contact
    // rather than inside the wall.
    if (ground_under(w, *this) || w.overlaps<walls>(*this, 0, vspeed) || ground_ahead(w, *this) ||
        w.overlaps<walls>(*this, hspeed)) {
      return burst_projectile(w);
    }
    // The direction comes from the sprite, so whoever makes a leg must set it. The 12 units of the
    // toss last only until this line brings them to 8.
    hspeed = toward(sprite == flying.left, drift);
    gravity{}.light_in(w, theme::space).act_on(*this);
  }
};
QUORBEL_OBJECT(chicken_leg);

// Plods along, and now and then tosses a chicken leg to either side.
struct bad_bucket : object<bad_bucket, shooting_walker>, spare_settings {
  static constexpr two_ways walk{"spr_bucket_left"_sprite, "spr_bucket_right"_sprite};
  static constexpr double pace = 0.5;
  static constexpr double hard_pace = 1.5;
  static constexpr double hard_frequency = 3;
  static constexpr point leg_offset{-28, 12};  // from the middle of its top
  static constexpr point toss{units(12), units(-50)};

  static void describe(kind<bad_bucket>& k) {
    spare_number(k.sprite(walk.left), "cannonball_speed", 1, 80);
  }

  void create(world& w) override {
    walk_speed *= pace;
    if (globals(w).hard_mode && !today_has(w, quirk::steady_buckets)) {
      // With both factors the speed is 0.5 * 1.5 = 0.75 of the walker's own.
      walk_speed *= hard_pace;
      frequency = hard_frequency;
    }
    shooting_walker::create(w);
  }

  void fire(world& w) override {
    play_sound_if_on_screen(w, *this, "snd_shoot_sausage"_sound);
    for (const bool left : {true, false}) {
      // With its middle at 100 and its top at 50, both legs start at 72, 62.
      auto& leg = w.create<chicken_leg>(point{centre().x, y} + leg_offset, depth + 1);
      leg.sprite = chicken_leg::flying(left);
      leg.hspeed = toward(left, toss.x);
      // Up is negative, so the leg climbs first and gravity then bends it into an arc.
      leg.vspeed = toss.y;
    }
  }

  void show_turn() override { play(walk(face_left)); }

  two_ways walking() const override { return walk; }
  two_ways charging() const override {
    return {"spr_bucket_left_charge"_sprite, "spr_bucket_right_charge"_sprite};
  }
  two_ways shooting() const override {
    return {"spr_bucket_left_shoot"_sprite, "spr_bucket_right_shoot"_sprite};
  }
};
QUORBEL_OBJECT(bad_bucket);

}  // namespace quorbel
