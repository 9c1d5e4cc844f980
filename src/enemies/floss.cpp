/*
 * Flies an enemy to and fro and lets it drop bombs between crossings. The swooper base does the
 * flying; plan_next_crossing() books a decision, and decide() then sets the length of the stay,
 * the flip and perhaps a drop. The bomb falls at constant speed until something stops it, swells
 * for a few frames and bursts when its own timer ends.
 */
#include "enemies/projectile.h"
#include "enemies/swooper.h"
#include "frame/globals.h"
#include "hazards/quicksand_area.h"
#include "stage/effects.h"
#include "stage/feedback.h"

namespace quorbel {

// Sinks at a steady pace, and goes off a moment after it meets anything to land on.
struct floss_bomb : object<floss_bomb, projectile> {
  enum : timer_id { blast_timer };

  static constexpr double fall_speed = units(16);
  static constexpr double swell_frames = 6;
  static constexpr double blast_shake = 0.8;

  static void describe(kind<floss_bomb>& k) {
    k.sprite("spr_floss_bomb"_sprite).contact(&floss_bomb::touch_quicksand);
  }

  void create(world& /*w*/) override { vspeed = fall_speed; }

  void step(world& w) override {
    // Walls and platforms are tested one step of fall ahead, so the bomb stops before it sinks
    // into them.
    if (ground_under(w, *this) || w.overlaps<walls>(*this, 0, vspeed) ||
        w.overlaps<platforms>(*this, 0, vspeed)) {
      swell();
    }
  }

  // The call names the base because the override below is empty; an unqualified call would do
  // nothing.
  void on_timer(world& w, timer_id /*timer*/) override { projectile::burst_projectile(w); }
  void touch_quicksand(world& /*w*/, quicksand_area& /*sand*/) { swell(); }

  // Only its own timer sets it off.
  void burst_projectile(world& /*w*/) override {}

  void swell() {
    // step() and the quicksand can call this again while it swells. Restarting the timer each time
    // would put the blast off for as long as the contact lasts.
    if (timers.running(blast_timer)) return;
    vspeed = 0;
    play("spr_floss_bomb_explode"_sprite);
    timers.set(blast_timer, swell_frames);
  }

  void show_burst(world& w) const override {
    if (on_screen(w, *this)) {
      play_sound(w, "snd_explode"_sound);
      shake_camera(w, blast_shake);
      rumble_from(w, *this, sided_rumble::explode);
    }
    explode_small_at(w, *this);
  }
};
QUORBEL_OBJECT(floss_bomb);

// Rises in the middle of each crossing, and at the end of three in four strains out a bomb.
struct floss : object<floss, swooper> {
  // Numbering starts after the base's own timers, which on_timer() hands on to swooper.
  enum : timer_id { decision_timer = first_free_timer, drop_timer, surprise_timer };

  static constexpr sprite_id drifting = "spr_floss"_sprite;
  // Six more than the 120 frames that course() gives to a crossing.
  static constexpr double frames_to_decide = 126;
  static constexpr double strain_frames = 60;
  static constexpr double surprise_frames = 18;
  static constexpr double bombing_stay = 78;
  static constexpr double brief_stay = 12;
  static constexpr double flip_lead = 6;
  static constexpr point bomb_bay{23, 17};

  // Set in the constructor, so that it already holds when create() runs.
  floss() { left = true; }

  static void describe(kind<floss>& k) { k.sprite(drifting); }

  void on_timer(world& w, timer_id timer) override {
    switch (timer) {
      case decision_timer: return decide(w);
      case drop_timer: return drop_bomb(w);
      case surprise_timer: return play(drifting);
      default: return swooper::on_timer(w, timer);
    }
  }

  // Positive is downward, so the negative dip makes the path rise.
  swoop course() const override { return {.dip = -50, .dip_frames = 60, .crossing_frames = 120}; }

  void plan_next_crossing(const world& /*w*/) override {
    timers.set(decision_timer, frames_to_decide);
  }

  void decide(world& w) {
    const bool bombing = !w.luck.one_in(4);
    if (bombing) {
      sprite = "spr_floss_drop_bomb"_sprite;
      timers.set(drop_timer, strain_frames);
    }
    const double stay = bombing ? bombing_stay : brief_stay;
    // A bombing stay flips at 72 and leaves at 78. The bomb drops at 60, and the surprise of 18
    // frames ends at 78 too. Without a bomb the flip comes at 6 and the departure at 12.
    timers.set(flip_timer, stay - flip_lead);
    timers.set(crossing_timer, stay);
  }

  void drop_bomb(world& w) {
    w.create<floss_bomb>(position() + bomb_bay, depth + 1);
    play("spr_floss_surprised"_sprite);
    play_sound_if_on_screen(w, *this, "snd_bomb_drop"_sound);
    timers.set(surprise_timer, surprise_frames);
  }
};
QUORBEL_OBJECT(floss);

}  // namespace quorbel
