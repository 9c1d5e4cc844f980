#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/sounds.h"
#include "frame/units.h"
#include "stage/ground_critters.h"
#include "stage/hero_body.h"
#include "stage/stage_rules.h"

namespace quorbel {

// Ends the drops that touch it. It lies along the bottom of its cell, where the floor is.
struct drip_end : object<drip_end, decor> {
  drip_end() { mask = {0, tile_size - 4, tile_size - 1, tile_size + 3}; }
};
QUORBEL_OBJECT(drip_end);

// Swells out of a ceiling, wobbles, and falls until it splashes.
struct drip_drop : object<drip_drop, decor> {
  enum : timer_id { wobble_timer, fall_timer };

  static constexpr double swell_frames = 138;
  static constexpr double wobble_frames = 18;

  static void describe(kind<drip_drop>& k) {
    k.contact(&drip_drop::hit<drip_end>).contact(&drip_drop::hit<hero_body>);
    k.contact(&drip_drop::hit_mouse);
  }

  void create(world& w) override {
    show(w, false);
    w.tweens.move_by(*this, {0, 14}, swell_frames);
    timers.set(wobble_timer, swell_frames - wobble_frames);
    timers.set(fall_timer, swell_frames);
  }

  void on_timer(world& w, timer_id timer) override {
    show(w, timer == wobble_timer);
    if (timer == fall_timer) vspeed = units(24);
  }

  void step(world& w) override {
    if (lost_outside_room(w, *this, true)) w.remove(*this);
  }

  void show(const world& w, bool wobbling) {
    const bool alt = globals(w).alt_pal;
    sprite = wobbling ? (alt ? "spr_drop_wobble_alt"_sprite : "spr_drop_wobble"_sprite)
                      : (alt ? "spr_drop_alt"_sprite : "spr_drop"_sprite);
  }

  template <class Other>
  void hit(world& w, Other& /*other*/) {
    splash_water(w, *this);
    play_sound_if_on_screen(w, *this, "snd_drop"_sound);
    w.remove(*this);
  }

  void hit_mouse(world& w, critter_mouse& mouse) {
    if (!on_screen(w, *this)) return;
    mouse.mutant = true;
    play_sound(w, "snd_mouse"_sound);
    hit(w, mouse);
  }
};
QUORBEL_OBJECT(drip_drop);

// Under a ceiling. A drop falls before the next is due, so only one ever hangs.
struct drip_generator : object<drip_generator, decor> {
  enum : timer_id { drip_timer };

  static constexpr double delay = 2.4;

  void create(world& w) override {
    timers.set(drip_timer, seconds(delay + w.whimsy.between(0, 100) / 100.0));
  }

  void on_timer(world& w, timer_id /*timer*/) override {
    timers.set(drip_timer, seconds(delay));
    if (w.whimsy.one_in(2)) w.create<drip_drop>({x + 4, y - 16}, depth);
  }
};
QUORBEL_OBJECT(drip_generator);

}  // namespace quorbel
