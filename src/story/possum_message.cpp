#include "engine/kind.h"
#include "frame/globals.h"
#include "frame/rumble.h"
#include "frame/sounds.h"
#include "screens/screen_cameras.h"
#include "stage/effects.h"

namespace quorbel {

// The possum: asleep, then up, then off to the right, faster and faster.
class panic_run : public object<panic_run> {
 public:
  static void describe(kind<panic_run>& k) { k.sprite("spr_panic_sleep"_sprite); }

  void create(world& /*w*/) override { timers.set(snooze_timer, first_snooze); }

  void on_timer(world& w, timer_id /*timer*/) override {
    if (sprite == "spr_panic_sleep"_sprite) snooze(w);
    timers.set(snooze_timer, snooze_period);
  }

 private:
  enum : timer_id { snooze_timer };

  static constexpr int first_snooze = 6;
  static constexpr int snooze_period = 42;
  static constexpr int snooze_depth = -4;

  void snooze(world& w) {
    w.create<snooze_z>({x + width() / 2 - 24, static_cast<double>(bounds().top)}, snooze_depth);
    snore_ = !snore_;
    if (snore_) play_sound(w, "snd_snore"_sound);
  }

  bool snore_ = false;
};
QUORBEL_OBJECT(panic_run);

// The card that tells of it.
struct panic_text : object<panic_text> {
  static void describe(kind<panic_text>& k) { k.sprite("spr_panic_text"_sprite); }
};
QUORBEL_OBJECT(panic_text);

// Tells the player that the possum can now be played: it sleeps on the card, wakes, and runs
// off, and the landing screen follows. It takes no input.
class possum_message : public object<possum_message> {
 public:
  void create(world& w) override {
    stop_rumble(w);
    const point centre{w.room().width / 2.0, w.room().height / 2.0};
    w.create<title_camera>(centre + point{0, -24}, 0);
    panic_ = w.create<panic_run>(centre + point{0, -27}, 0);
    w.create<panic_text>(centre + point{-118, 5}, 0);
    timers.set(wake_timer, wake_at);
    timers.set(run_timer, run_at);
  }

  void on_timer(world& w, timer_id timer) override {
    if (instance* possum = w.get(panic_)) {
      possum->sprite =
          timer == wake_timer ? "spr_panic_idle_right"_sprite : "spr_panic_walk_right"_sprite;
    }
  }

  // Gathering speed a pixel a frame, it is gone in about half a second.
  void step(world& w) override {
    instance* possum = w.get(panic_);
    if (possum == nullptr) return;
    if (possum->sprite == "spr_panic_walk_right"_sprite) possum->hspeed += 1;
    if (possum->x > globals(w).screen().right() + 20) w.go_to_room("PQLanding");
  }

 private:
  enum : timer_id { wake_timer, run_timer };

  static constexpr int wake_at = 300;
  static constexpr int run_at = 360;

  handle<panic_run> panic_;
};
QUORBEL_OBJECT(possum_message);

}  // namespace quorbel
