#pragma once

#include "enemies/conduct.h"
#include "stage/decor.h"

namespace quorbel {

// No two pieces of anything fall or bounce quite alike. The caps are in units.
gravity debris_gravity(random_stream& dice, int least_cap = 28, int most_cap = 48);
double debris_bounce(random_stream& dice);

// How one kind of piece differs from another.
struct gib_style {
  bool spins = true;
  int least_cap = 28;  // on its fall, in units
  int most_cap = 48;
  int shortest = 50;  // hundredths of a second for which it bounces
  int longest = 150;  // 0 for one that never does
  sound_id bounce_sound = "snd_bounce"_sound;
  sound_id end_sound = "snd_splat"_sound;
  sprite_id puffs = "spr_puff_small"_sprite;
};

// A harmless piece of a big enemy. It is flung up as it is made, bounces on the ground for a while,
// and bursts at its next landing, or at once against a side of the ground.
struct bouncing_gib : object<bouncing_gib, decor> {
  void create(world& w) override;
  void step(world& w) override;

  void burst_projectile(world& w);

  int turning_speed = 0;

 protected:
  virtual gib_style style() const { return {}; }

  // For a kind that lists a contact with some liquid. Only the first call counts.
  void splash(world& w, sprite_id puffs = "spr_puff"_sprite);

 private:
  enum : timer_id { bouncing_timer };

  gravity fall_;
  bool splashed_ = false;
};

// A lump of Maureen, which stretches as it falls.
struct boss8_gibs : object<boss8_gibs, bouncing_gib> {
  static void describe(kind<boss8_gibs>& k);
  void step(world& w) override;
};

// Makes `count` pieces at `from` and up to `spread` pixels to the right of it.
template <class Gib>
void scatter_gibs(world& w, int count, point from, int spread, int depth) {
  for (int i = 0; i < count; ++i) {
    w.create<Gib>({from.x + w.whimsy.between(0, spread), from.y}, depth);
  }
}

}  // namespace quorbel
