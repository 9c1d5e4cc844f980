/*
 * Swaps a spike between an in and an out animation, with a separate deadly object that is there
 * only while the spike is out. A timer starts the cycle; after that, step makes each swap when the
 * current animation reaches its last frame.
 */
#include "engine/kind.h"
#include "engine/world.h"
#include "frame/sounds.h"
#include "stage/families.h"

namespace quorbel {

struct hidden_spike_hurt : object<hidden_spike_hurt, hazards> {};
QUORBEL_OBJECT(hidden_spike_hurt);

// In and out by turns, for as long as each of its two animations lasts.
struct hidden_spike : object<hidden_spike> {
  static constexpr sprite_id in_look = "spr_hidden_spike_in"_sprite;
  static constexpr sprite_id out_look = "spr_hidden_spike_out"_sprite;
  static constexpr double start_lag = 0.1;  // seconds

  enum : timer_id { start_timer };

  double delay = 0;  // seconds
  handle<hidden_spike_hurt> hurt;

  static void describe(kind<hidden_spike>& k) {
    k.sprite("spr_hidden_spike"_sprite).setting("delay", &hidden_spike::delay, 0, 60);
  }

  void create(world& /*w*/) override { timers.set(start_timer, seconds(delay + start_lag)); }

  void on_timer(world& /*w*/, timer_id /*timer*/) override { sprite = in_look; }

  void step(world& w) override {
    const bool played_out = on_last_frame();
    // Holds the last frame; a later step that finds another frame showing sets it running again.
    animation_speed = played_out ? 0 : 1;
    if (!played_out) return;
    // The first sprite is neither look, so nothing happens here until start_timer goes off.
    if (sprite == in_look) {
      strike(w);
    } else if (sprite == out_look) {
      play(in_look);
      w.remove(hurt);
    }
  }

  void strike(world& w) {
    play(out_look);
    auto& points = w.create<hidden_spike_hurt>(position(), depth);
    // The hurt object has no look of its own, so it borrows the mask and angle of the spike it
    // stands for.
    points.use_mask_of(out_look);
    points.angle = angle;
    hurt = points;
    play_sound_if_on_screen(w, *this, "snd_spike_in"_sound);
  }
};
QUORBEL_OBJECT(hidden_spike);

}  // namespace quorbel
