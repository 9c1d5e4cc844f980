/*
 * Gives a stage its birds. Each kind passes one table of sprites, call and speeds to the shared
 * bird, which then does all the work. A bird swings between a pecking animation and a random
 * pause, and looks for the hero on each step. Once he is near, it leaves on an upward diagonal,
 * and since nothing clears flown, it never goes back to pecking.
 */
#include "engine/kind.h"
#include "engine/world.h"
#include "frame/sounds.h"
#include "stage/critter.h"
#include "stage/hero_body.h"

namespace quorbel {

struct bird_species {
  sprite_id peck_left;
  sprite_id peck_right;
  sprite_id fly_left;
  sprite_id fly_right;
  sound_id call;
  double peck_speed;
  // A kind that leaves this out gets the critters' usual 90.
  double shy_distance = critter::shy_distance;
};

// Pecks at the ground, with pauses, until the hero comes near; then it flies off for good.
struct bird : object<bird, critter> {
  enum : timer_id { peck_timer };

  static constexpr double wingbeat_speed = 0.4;

  explicit bird(const bird_species& own) : species(own) { sprite = own.peck_left; }

  static void describe(kind<bird>& k) { k.sits(anchor::floor); }

  void create(world& w) override {
    if (w.whimsy.one_in(2)) sprite = species.peck_right;
    pause(w);
  }

  void step(world& w) override {
    // Up is negative y, so the bird goes only once its full height is above the room's top edge.
    if (flown) {
      if (y < -height()) w.remove(*this);
    } else if (const hero_body* hero = hero_within(w, species.shy_distance)) {
      // Tested ahead of the animation, so the hero startles a bird in the middle of a pause as
      // well.
      fly_off(w, *hero);
    } else if (looped()) {
      pause(w);
    }
  }

  void on_timer(world& /*w*/, timer_id /*timer*/) override {
    frame = 1;
    animation_speed = species.peck_speed;
  }

  void pause(world& w) {
    animation_speed = 0;
    timers.set(peck_timer, w.whimsy.between(20, 100));
  }

  void fly_off(world& w, const hero_body& hero) {
    flown = true;
    // A pause still running would end in mid-flight and put the pecking speed in place of the
    // wingbeat.
    timers.cancel(peck_timer);
    // With the hero to the right this is -1 * 2.61, so the bird climbs to the left at 45 degrees.
    hspeed = away_from(hero) * flight_speed;
    vspeed = -flight_speed;
    sprite = hspeed < 0 ? species.fly_left : species.fly_right;
    animation_speed = wingbeat_speed;
    play_sound(w, species.call);
  }

  // Held by value, because the kinds below build their table as a temporary.
  bird_species species;
  bool flown = false;
};
QUORBEL_OBJECT(bird);

struct crow : object<crow, bird> {
  crow()
      : object({"spr_crow_peck_left"_sprite, "spr_crow_peck_right"_sprite,
                "spr_crow_fly_left"_sprite, "spr_crow_fly_right"_sprite, "snd_crow"_sound, 0.9}) {}
};
QUORBEL_OBJECT(crow);

struct toucan : object<toucan, bird> {
  toucan()
      : object({"spr_toucan_peck_left"_sprite, "spr_toucan_peck_right"_sprite,
                "spr_toucan_fly_left"_sprite, "spr_toucan_fly_right"_sprite, "snd_toucan"_sound,
                0.9}) {}
};
QUORBEL_OBJECT(toucan);

struct gull : object<gull, bird> {
  gull()
      : object({"spr_gull_peck_left"_sprite, "spr_gull_peck_right"_sprite,
                "spr_gull_fly_left"_sprite, "spr_gull_fly_right"_sprite, "snd_gull"_sound, 0.9}) {}
};
QUORBEL_OBJECT(gull);

struct bird_1 : object<bird_1, bird> {
  bird_1()
      : object({"spr_bird_peck_left"_sprite, "spr_bird_peck_right"_sprite,
                "spr_bird_fly_left"_sprite, "spr_bird_fly_right"_sprite, "snd_bird"_sound, 0.3,
                120}) {}
};
QUORBEL_OBJECT(bird_1);

struct bird_2 : object<bird_2, bird> {
  bird_2()
      : object({"spr_bird2_peck_left"_sprite, "spr_bird2_peck_right"_sprite,
                "spr_bird2_fly_left"_sprite, "spr_bird2_fly_right"_sprite, "snd_bird"_sound, 0.3}) {
  }
};
QUORBEL_OBJECT(bird_2);

}  // namespace quorbel
