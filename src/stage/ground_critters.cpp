/*
 * Moves the small animals that shuffle about on the ground. The base class handles the timed
 * shuffles, the fall and the removal, and asks `pose` for a sprite each step; the mouse and the
 * crab add their own reaction to the hero and then call the base step. They share `startled`,
 * which holds off further shuffles: a mouse never clears it, while a crab does so once it has come
 * back up.
 */
#include "stage/ground_critters.h"

#include <cstdlib>

#include "engine/kind.h"
#include "engine/world.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "stage/families.h"
#include "stage/habitat.h"
#include "stage/hero_body.h"
#include "stage/puff.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr int first_shuffle = 90;
constexpr int shuffle_frames = 30;
constexpr int most_steps_from_home = 2;

}  // namespace

// An undrawn marker as large as a tile: touching it sends a critter into its fall.
struct mouse_fall : object<mouse_fall, decor> {
  static void describe(kind<mouse_fall>& k) { k.area(tile_size, tile_size); }
};
QUORBEL_OBJECT(mouse_fall);

struct mouse_end : object<mouse_end, decor> {
  static void describe(kind<mouse_end>& k) { k.area(tile_size, tile_size); }
};
QUORBEL_OBJECT(mouse_end);

void ground_critter::describe(kind<ground_critter>& k) {
  k.sits(anchor::floor).contact(&ground_critter::start_falling).contact(&ground_critter::vanish);
}

void ground_critter::create(world& /*w*/) {
  sprite = pose();
  timers.set(shuffle_timer, first_shuffle);
}

void ground_critter::on_timer(world& w, timer_id timer) {
  // The shuffle has come to rest by now, since this timer runs as long as the tween.
  if (timer == rest_timer) moving = false;
  if (timer != shuffle_timer) return;
  timers.set(shuffle_timer, shuffle_period);
  // The chance is drawn before the flags are looked at, so a startled critter goes on using up
  // random numbers.
  if (!w.whimsy.one_in(4) && !startled && !moving) shuffle(w);
}

void ground_critter::shuffle(world& w) {
  // Two tiles out, the next step has to lead home: at 2 the critter goes left to 1, at -2 right to
  // -1. Anywhere nearer the direction is random.
  const bool strayed = std::abs(steps_from_home_) == most_steps_from_home;
  right = strayed ? steps_from_home_ < 0 : w.whimsy.one_in(2);
  const int way = right ? 1 : -1;
  steps_from_home_ += way;
  moving = true;
  w.tweens.start(*this, property::x, x, x + way * tile_size, shuffle_frames, curve::quad_out);
  timers.set(rest_timer, shuffle_frames);
}

void ground_critter::step(world& w) {
  sprite = pose();
  if (falling_) vspeed += units(1);
  if (y < 0 || lost_outside_room(w, *this)) w.remove(*this);
}

void ground_critter::start_falling(world& /*w*/, mouse_fall& /*marker*/) {
  // The upward kick is given once. A critter that stays in contact with the marker would otherwise
  // be thrown up again and again and never fall.
  if (!falling_) vspeed = -units(15);
  falling_ = true;
}

void ground_critter::vanish(world& w, mouse_end& /*marker*/) { w.remove(*this); }

QUORBEL_OBJECT(ground_critter);

void critter_mouse::describe(kind<critter_mouse>& k) {
  k.sprite("spr_mouse_left"_sprite).setting("no_fear", &critter_mouse::no_fear);
  k.contact(&critter_mouse::fall_in);
}

void critter_mouse::create(world& w) {
  // Chosen before the base `create`, which already asks `pose` for a sprite.
  right = w.whimsy.one_in(2);
  ground_critter::create(w);
}

void critter_mouse::step(world& w) {
  // A mouse that is fleeing or has no fear skips the search for the hero, so the flight starts
  // once and keeps its direction.
  if (const hero_body* hero = startled || no_fear ? nullptr : hero_within(w)) {
    startled = true;
    play_sound(w, "snd_mouse"_sound);
    // A shuffle may still be moving x, and would work against the speed set next.
    w.tweens.stop(*this);
    hspeed = away_from(*hero) * flight_speed;
    // Has to be set before the base step, which picks the sprite from it.
    right = hspeed > 0;
  }
  ground_critter::step(w);
}

sprite_id critter_mouse::pose() const {
  // By: mutant, walking, facing right.
  static constexpr sprite_id poses[2][2][2] = {
      {{"spr_mouse_left"_sprite, "spr_mouse_right"_sprite},
       {"spr_mouse_walk_left"_sprite, "spr_mouse_walk_right"_sprite}},
      {{"spr_xmouse_left"_sprite, "spr_xmouse_right"_sprite},
       {"spr_xmouse_walk_left"_sprite, "spr_xmouse_walk_right"_sprite}}};
  // A mutant fleeing to the right reads [1][1][1], "spr_xmouse_walk_right".
  return poses[mutant ? 1 : 0][moving || startled ? 1 : 0][right ? 1 : 0];
}

void critter_mouse::fall_in(world& w, liquids& /*pool*/) {
  // Contact can last for many frames, but the splash is made once. The mouse is not removed here;
  // it goes when the base step finds it lost.
  if (splashed_) return;
  splashed_ = true;
  play_sound(w, "snd_splash"_sound);
  splash_water(w, *this);
}

QUORBEL_OBJECT(critter_mouse);

// Hops and digs itself in when the hero comes, and comes up again when he is well away.
struct crab : object<crab, ground_critter> {
  enum : timer_id {
    // Continues after the base's timers, so that `on_timer` can pass on those it does not know.
    land_timer = first_free_timer,
    dig_timer,
    hidden_timer,
    settle_timer,
    calm_timer
  };

  static constexpr double safe_distance = 280;
  static constexpr double hop_height = 8;
  static constexpr double hop_frames = 6;
  static constexpr double hop_wait = 6.6;
  static constexpr double dig_wait = 12;
  static constexpr double dig_frames = 24;

  crab() { shuffle_period = 42; }

  static void describe(kind<crab>& k) { k.sprite("spr_crab"_sprite); }

  void create(world& w) override {
    // Every later height is measured from here, so hops and digs do not add up to a drift.
    start_y = y;
    on_show = habitat_of(w).title_crabs;
    ground_critter::create(w);
  }

  void step(world& w) override {
    if (!startled && hero_within(w) != nullptr) {
      startled = true;
      move_to_height(w, -hop_height, hop_frames, curve::quad_out);
      timers.set(land_timer, hop_wait);
    } else if (hidden && hero_within(w, safe_distance) == nullptr) {
      hidden = false;
      // The crab lies a tile below its place now, so the dirt is placed by `start_y` and not by
      // its bounds.
      dig(w, -hop_height, start_y + puff::half_size, "snd_pop"_sound);
      timers.set(settle_timer, hop_wait);
    }
    ground_critter::step(w);
  }

  void on_timer(world& w, timer_id timer) override {
    // Each timer sets the next. Going under takes waits of 6.6, 12 and 24 frames, 42.6 in all,
    // before the crab counts as hidden.
    switch (timer) {
      case land_timer:
        move_to_height(w, 0, hop_frames, curve::quad_in);
        timers.set(dig_timer, dig_wait);
        break;
      case dig_timer:
        dig(w, tile_size, bounds().bottom - puff::half_size, "snd_poof"_sound);
        timers.set(hidden_timer, dig_frames);
        break;
      case hidden_timer: hidden = true; break;
      case settle_timer:
        move_to_height(w, 0, hop_frames, curve::quad_in);
        timers.set(calm_timer, hop_wait);
        break;
      case calm_timer: startled = false; break;
      default: ground_critter::on_timer(w, timer);
    }
  }

  sprite_id pose() const override {
    if (on_show) return moving ? "spr_title_crab_walk"_sprite : "spr_title_crab"_sprite;
    return moving ? "spr_crab_walk"_sprite : "spr_crab"_sprite;
  }

  void move_to_height(world& w, double below_rest, double frames, curve shape) const {
    // Positive is downward: -8 is the top of a hop, 0 is rest, and `tile_size` is underground.
    w.tweens.start(*this, property::y, y, start_y + below_rest, frames, shape);
  }

  void dig(world& w, double below_rest, double dirt_y, sound_id noise) const {
    move_to_height(w, below_rest, dig_frames, curve::quad_out);
    puff_splash(w, {x + puff::half_size, dirt_y}, 16, {"spr_puff_dirt"_sprite});
    play_sound(w, noise);
  }

  double start_y = 0;
  bool hidden = false;
  bool on_show = false;
};
QUORBEL_OBJECT(crab);

}  // namespace quorbel
