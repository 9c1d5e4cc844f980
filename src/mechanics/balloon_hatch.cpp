/*
 * A hatch on the floor that shoots out a balloon whenever release_balloon is called. Two things
 * then run side by side: step shuts the hatch when its animation ends, and reload_timer holds off
 * the next balloon. The balloon throws the hero through the inherited touch, which asks its bouncy
 * and power, and it also pops at ceilings and solid walls.
 */
#include "mechanics/balloon_hatch.h"

#include "frame/globals.h"
#include "frame/sounds.h"
#include "mechanics/balloon.h"
#include "stage/stage_rules.h"

namespace quorbel {
namespace {

constexpr sprite_id shut = "spr_balloon_hatch"_sprite;
constexpr sprite_id releasing = "spr_balloon_hatch_shoot"_sprite;
constexpr double reload_frames = 30;
constexpr double hard_speed_factor = 1.1;
constexpr double half_balloon = 18;

}  // namespace

// Good for one bounce, even before it is full-grown.
struct hatch_balloon : object<hatch_balloon, balloons> {
  static void describe(kind<hatch_balloon>& k) {
    k.sprite(round_looks.formed).contact(&hatch_balloon::touch_wall);
  }

  void create(world& w) override {
    balloons::create(w);
    start_forming(globals(w).stage_type == theme::sea ? heart_looks : round_looks);
  }

  void step(world& w) override {
    balloons::step(w);
    if (meets_ceiling(w)) bump(w);
  }

  void touch_wall(world& w, walls& wall) {
    // It comes out of a hatch, so touching one must not pop it.
    if (!is<balloon_hatch>(wall) && !wall.passable()) bump(w);
  }

  void bump(world& w) {
    // The sound depends on begin_pop, so further bumps during a pop stay silent.
    if (begin_pop()) play_sound_if_on_screen(w, *this, "snd_balloon_pop"_sound);
  }

  bool bouncy() const override { return true; }
  const launch& power() const override { return launches::hatch_balloon; }
};
QUORBEL_OBJECT(hatch_balloon);

void balloon_hatch::describe(kind<balloon_hatch>& k) {
  k.sprite(shut).sits(anchor::floor);
  channel_setting(k);
  // Negative is upwards, and the range leaves out 0, so a balloon cannot stay in the hatch.
  k.setting("balloon_speed", &balloon_hatch::balloon_speed, -40, -1);
}

void balloon_hatch::step(world& /*w*/) {
  if (sprite == releasing && on_last_frame()) play(shut);
}

void balloon_hatch::draw(const world& /*w*/, canvas& c) const {
  draw_self(c);
  draw_channel_badge(c, button_number, centre());
}

void balloon_hatch::release_balloon(world& w) {
  // A call during the reload is dropped, not kept for later.
  if (timers.running(reload_timer)) return;
  timers.set(reload_timer, reload_frames);
  play(releasing);
  play_sound(w, "snd_bounce"_sound);
  // The balloon is placed by its left side: a centre at 100 puts it at 82. Where hard_factor gives
  // 1.1, a balloon_speed of -10 becomes units(-11).
  w.create<hatch_balloon>({centre().x - half_balloon, y}, depth + 1).vspeed =
      units(balloon_speed * hard_factor(w, hard_speed_factor));
}

QUORBEL_OBJECT(balloon_hatch);

}  // namespace quorbel
