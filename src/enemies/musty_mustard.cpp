/*
 * Tunes the shooting walker into a slow one that squirts mustard balls and has an animation for
 * turning. The base class decides when to turn, charge and shoot, and calls the hooks overridden
 * here. step() runs after the base step and ends the turning animation.
 */
#include "enemies/ledge_walker.h"
#include "enemies/mustard_ball.h"
#include "frame/sounds.h"
#include "stage/stage_rules.h"

namespace quorbel {

// Shuffles along, and now and then spits straight ahead.
struct musty_mustard : object<musty_mustard, shooting_walker> {
  static constexpr two_ways walk{"spr_mustard_left"_sprite, "spr_mustard_right"_sprite};
  // Indexed by the new facing: face_left is already flipped when show_turn() runs.
  static constexpr two_ways turning_to{"spr_mustard_right_turn_left"_sprite,
                                       "spr_mustard_left_turn_right"_sprite};
  static constexpr double pace = 0.3;
  static constexpr double hard_pace = 1.5;
  static constexpr double hard_frequency = 0.5;
  static constexpr point left_mouth{0, 20};
  static constexpr point right_mouth{32, 20};

  static void describe(kind<musty_mustard>& k) {
    k.sprite(walk.left).setting("cannonball_speed", &musty_mustard::cannonball_speed, 1, 80);
  }

  void create(world& w) override {
    // The default 8 units become 2.4 before the hard factor. Both products must precede the base
    // create(), which arms the first beat from frequency.
    walk_speed *= pace * hard_factor(w, hard_pace);
    frequency *= hard_factor(w, hard_frequency);
    shooting_walker::create(w);
  }

  void step(world& w) override {
    shooting_walker::step(w);
    if (turning_to.has(sprite) && on_last_frame()) play(walk(face_left));
  }

  void fire(world& w) override {
    play_sound_if_on_screen(w, *this, "snd_squirt"_sound);
    squirt_mustard(w, position() + (face_left ? left_mouth : right_mouth), depth + 1,
                   toward(face_left, units(cannonball_speed)));
  }

  void show_turn() override { play(turning_to(face_left)); }
  // A charge would replace the turning picture midway, so that beat is let go.
  bool misses_beat() const override { return turning_to.has(sprite); }

  two_ways walking() const override { return walk; }
  two_ways charging() const override {
    return {"spr_mustard_left_charge"_sprite, "spr_mustard_right_charge"_sprite};
  }
  two_ways shooting() const override {
    return {"spr_mustard_left_shoot"_sprite, "spr_mustard_right_shoot"_sprite};
  }

  double cannonball_speed = 20;  // units
};
QUORBEL_OBJECT(musty_mustard);

}  // namespace quorbel
