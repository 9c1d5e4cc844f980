#include "engine/kind.h"
#include "frame/globals.h"
#include "hazards/tremble.h"
#include "stage/families.h"
#include "stage/feedback.h"
#include "stage/hero_body.h"
#include "stage/puff.h"

namespace quorbel {

// Once the hero has stood on it, it shakes, flashes and crumbles away for good.
struct collapsing_ground : object<collapsing_ground, walls> {
  static constexpr double feel_height = 2;
  static constexpr double shaking_frames = 42;
  static constexpr double flashing_frames = 6;
  static constexpr double crumb_reach = 32;

  // The flash's timer is served before the one that sets it, so that none of its frames is lost.
  enum : timer_id { crumble_timer, flash_timer };

  bool shake = false;
  point shown_offset;

  static void describe(kind<collapsing_ground>& k) { k.sprite("spr_collapsing_ground"_sprite); }

  void step(world& w) override {
    if (!shake && bears_the_hero(w)) give_way(w);
    if (shake) shown_offset = tremble(w);
  }

  bool bears_the_hero(const world& w) const {
    const auto* hero = w.first<hero_body>();
    return hero != nullptr && overlaps(*hero, 0, -feel_height) && !hero->exiting &&
           !globals(w).gameover;
  }

  void give_way(world& w) {
    shake = true;
    play_sound(w, "snd_break"_sound);
    play_rumble(w, rumble::crumble);
    timers.set(flash_timer, shaking_frames);
  }

  void on_timer(world& w, timer_id timer) override {
    if (timer == flash_timer) {
      shade = shading::white;
      timers.set(crumble_timer, flashing_frames);
    } else {
      play_sound(w, "snd_crumble"_sound);
      puff_burst(w, centre(), crumb_reach, {"spr_puff_dirt"_sprite});
      w.remove(*this);
    }
  }

  void draw(const world& /*w*/, canvas& c) const override {
    c.sprite(sprite, frame, position() + shown_offset, own_look());
  }
};
QUORBEL_OBJECT(collapsing_ground);

}  // namespace quorbel
